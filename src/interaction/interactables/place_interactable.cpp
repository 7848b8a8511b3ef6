/*
 * Handles the use of an inventory item on a spot in the room. Accepts tells whether an item fits,
 * but PlaceObject does not ask it, so the caller has to. A placement takes the item from the
 * inventory unless the place is reusable, raises completion, shows the result, and may then play a
 * motion and move the camera. IsFinished closes the place after one use unless multiplePlace is
 * set.
 */
#include "interaction/interactables/place_interactable.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager.h"
#include "interaction/camera/camera_node.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/inside_pick_up_interactable.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "state/item_definition.h"

namespace Brackwood {

void PlaceInteractable::Describe(Type<PlaceInteractable>& type) {
    using Self = PlaceInteractable;
    type.Base<InteractableBase>()
        .Field("requiredItem", &Self::requiredItem)
        .Field("ObjectName", &Self::ObjectName)
        .Field("reuse", &Self::reuse)
        .Field("multiplePlace", &Self::multiplePlace)
        .Field("canHoldToPlace", &Self::canHoldToPlace)
        .Field("KeepSelected", &Self::KeepSelected)
        .Field("InteractablesToEnable", &Self::InteractablesToEnable)
        .Field("RenderersToEnable", &Self::RenderersToEnable)
        .Field("TakeOverSprite", &Self::TakeOverSprite)
        .Field("DisableColliderOnPlace", &Self::DisableColliderOnPlace)
        .Field("isAnimated", &Self::isAnimated)
        .Field("placeCurve", &Self::placeCurve)
        .Field("placeVector", &Self::placeVector)
        .Field("placeTimer", &Self::placeTimer)
        .Field("zoomedNode", &Self::zoomedNode)
        .Field("FacingVector", &Self::FacingVector)
        .Operation("PlaceObject", &Self::PlaceObject)
        .Operation("DisableReuse", &Self::DisableReuse);
}

// Two names left empty are no match: an unnamed pick-up would fit every place.
bool PlaceInteractable::Accepts(const Ref<PickUpInteractable>& pickUp) const {
    if (!pickUp) return false;
    // When both sides have a definition it decides alone, even if the names are equal. If either
    // side lacks one, the names decide: a place that requires a definition and has the ObjectName
    // "Key" still takes an undefined pick-up named "Key".
    if (requiredItem && pickUp->ItemDefinition()) return requiredItem == pickUp->ItemDefinition();
    return !ObjectName.empty() && ObjectName == pickUp->Name;
}

void PlaceInteractable::DisableReuse(bool holdToPlaceStatus) {
    canHoldToPlace = holdToPlaceStatus;
    reuse = false;
}

void PlaceInteractable::PlaceObject(Ref<InteractableBase> interactable) {
    if (IsFinished || !IsEnabled()) return;
    // Closed before completion is raised, so a listener that calls PlaceObject again is turned
    // away by the check above.
    if (!multiplePlace) IsFinished = true;

    const auto pickUp = interactable.As<PickUpInteractable>();
    // An interactable that is no PickUpInteractable leaves pickUp empty. The placement still goes
    // ahead, but no item is stored and no sprite taken over.
    if (pickUp && !reuse) {
        item = pickUp;
        InventorySystem::instance->RemoveInteractable(pickUp);
    } else if (const auto lifted = interactable.As<InsidePickUpInteractable>()) {
        lifted->PlacedObject();
    }

    // Not CompleteInteractable: its "false" would open the place again.
    RaiseCompleted(false);
    ShowPlaced(pickUp);
    if (isAnimated && Owner()->IsActiveInHierarchy()) {
        // Sampled only while no motion runs. If a second placement came while the object was 0.5
        // away from its rest, that spot would become the new rest, and the object would drift a
        // little with each quick placement.
        if (!placeMotion.IsRunning()) restPosition = Owner()->LocalPosition();
        placeMotion.Stop();
        placeMotion = StartRoutine(PlayPlaceMotion());
    }
    MoveToZoomedNode();
}

void PlaceInteractable::ShowPlaced(const Ref<PickUpInteractable>& pickUp) {
    if (const auto own = GetComponent<Renderer>()) {
        own->SetEnabled(true);
        // Enabling alone would not show a renderer that had been faded out to alpha 0.
        own->materialColor.a = 1;
    }
    for (const Ref<InteractableBase>& interactable : InteractablesToEnable) interactable->SetEnabled(true);
    for (const Ref<Renderer>& renderer : RenderersToEnable) renderer->SetEnabled(true);
    if (DisableColliderOnPlace) SetColliderEnabled(false);

    const auto picture = GetComponent<SpriteRenderer>();
    // Works for a reusable place too, since pickUp is passed on even when the item stays in the
    // inventory.
    if (TakeOverSprite && picture && pickUp) picture->sprite = pickUp->PickUpSprite;
}

Routine PlaceInteractable::PlayPlaceMotion() {
    for (float time = 0; time < placeTimer; time += Time::Delta()) {
        // With a placeTimer of 2 and 0.5 seconds gone, the curve is read at 0.25; a value of 0.4
        // there puts the object 0.4 times placeVector from its rest. A placeTimer of zero skips
        // the loop, so there is no division by zero.
        Owner()->SetLocalPosition(restPosition + placeVector * placeCurve.Evaluate(time / placeTimer));
        co_await NextFrame();
    }
    // The loop ends without reading the curve at 1, so the object is set back exactly, whatever
    // value the curve ends on.
    Owner()->SetLocalPosition(restPosition);
}

void PlaceInteractable::MoveToZoomedNode() {
    // If the camera is already at the node, the current interaction is left alone as well.
    if (!zoomedNode || zoomedNode == CameraManager::instance->currentNode) return;
    CameraManager::instance->SetCameraNode(zoomedNode, /*overrideCheck=*/true, false, false);
    InteractionManager::instance->SetInteractable({});
    InteractionManager::instance->ResetAction();
}

}  // namespace Brackwood
