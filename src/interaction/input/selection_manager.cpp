/*
 * Manages the selected element from its selection to its placing, dropping or deselection.
 * SelectElement subscribes to presses and releases, and ForgetSelection ends both subscriptions.
 * Presses and hovering can place the held item, while a release tells a tap, which keeps the item
 * selected, from a drag, which drops it. Places come from CameraRaycast, slot switches from
 * UIRaycast, and InventorySystem is told of selections and deselections.
 */
#include "interaction/input/selection_manager.h"

#include "engine/scene/type.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/input/ui_raycast.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"

namespace Brackwood {

void SelectionManager::Describe(Type<SelectionManager>& type) {
    using Self = SelectionManager;
    type.Operation("SelectElement", &Self::SelectElement).Operation("DeselectElement", &Self::DeselectElement);
}

void SelectionManager::OnCreate() {
    instance = this;
}

void SelectionManager::OnUpdate() {
    // After a tap the selection no longer hears releases, and a lifted finger must not go on placing.
    if (isHolding && InputProcessor::instance->GetClickInputs().empty()) isHolding = false;
    if (isHolding) PlaceByHovering();
}

void SelectionManager::SelectElement(Ref<InteractableBase> interactable) {
    const auto slot = interactable.As<UIInteractable>();
    // Must be read before DeselectElement empties SelectedElement. It marks a repeated selection,
    // which a tap then undoes.
    potentialDeselect = interactable == SelectedElement;
    // Clears the old selection along with its subscriptions, so the ones added below do not pile
    // up. If the new element is a slot, the description is left in place.
    DeselectElement(static_cast<bool>(slot));

    SelectedElement = interactable;
    InputProcessor::instance->onClickRelease.Add(this, &SelectionManager::OnClickRelease);
    InputProcessor::instance->onProcessClick.Add(this, &SelectionManager::OnProcessClick);
    if (!slot) return;
    InventorySystem::instance->SelectItem(slot, /*description=*/false);
    OnInventoryItemSelected.Raise(slot);
}

void SelectionManager::DeselectElement(bool otherUIInteractable) {
    if (const auto slot = SelectedElement.As<UIInteractable>()) {
        InventorySystem::instance->DeselectItem(slot, /*removeDescription=*/!otherUIInteractable);
    }
    ForgetSelection();
}

// Drops the selection without telling the inventory; DeselectElement adds that step for slots.
void SelectionManager::ForgetSelection() {
    InputProcessor::instance->onProcessClick.Remove(this, &SelectionManager::OnProcessClick);
    InputProcessor::instance->onClickRelease.Remove(this, &SelectionManager::OnClickRelease);
    SelectedElement = {};
}

Ref<PickUpInteractable> SelectionManager::HeldPickUp() const {
    const auto slot = SelectedElement.As<UIInteractable>();
    // Only a slot holds a pickup. An element selected outside the inventory gives an empty result,
    // so it cannot be placed.
    return slot ? slot->myInteractable : nullptr;
}

Ref<PlaceInteractable> SelectionManager::FindFittingPlace(Vec2 screenPoint) const {
    const Ref<PickUpInteractable> held = HeldPickUp();
    if (!held) return {};
    for (const Ref<PlaceInteractable>& place : CameraRaycast::instance->CheckPlacable(screenPoint)) {
        // Places that refuse the item are skipped, so a fitting one behind them is still found.
        // Nothing is changed here, which lets InteractionManager use this as a mere question.
        if (place->Accepts(held)) return place;
    }
    return {};
}

void SelectionManager::PlaceByHovering() {
    const Ref<PickUpInteractable> held = HeldPickUp();
    if (!held) return;
    const Vec2 pointer = InputProcessor::instance->currentFramePointerPosition;
    for (const Ref<PlaceInteractable>& place : CameraRaycast::instance->CheckPlacable(pointer)) {
        // Stricter than FindFittingPlace: the first place that does not allow hovering ends the
        // search, even if one behind it would accept the item.
        if (!place->canHoldToPlace) return;
        if (place->Accepts(held)) return PlaceOn(*place);
    }
}

void SelectionManager::OnProcessClick(Vec2 screenPoint) {
    if (!SelectedElement || InteractionManager::IsMenuActive()) return;
    // After a successful switch only the selection is forgotten; the inventory gets no
    // DeselectItem call from here.
    if (MoveToSlotAt(screenPoint)) return ForgetSelection();
    if (const auto place = FindFittingPlace(screenPoint)) PlaceOn(*place);
    // From now on OnUpdate tries to place at the pointer in each frame until the finger lifts. If
    // the placing above ended the selection, hovering finds nothing held and does nothing.
    isHolding = true;
}

void SelectionManager::OnClickRelease(Vec2 screenPoint, float duration, float distance) {
    isHolding = false;
    if (MoveToSlotAt(screenPoint)) return DeselectElement(false);
    // Anything too long or too far for a tap counts as a drag that ends here.
    if (!InputProcessor::IsTap(duration, distance)) return Drop(screenPoint);

    // First tap on a slot: the flag is false and the slot stays selected. Selecting it again sets
    // the flag, and this tap then deselects it.
    if (potentialDeselect) {
        potentialDeselect = false;
        return DeselectElement(false);
    }
    // The item stays selected after a tap, but later releases must not drop it. The press
    // subscription remains, so the next press can place it.
    InputProcessor::instance->onClickRelease.Remove(this, &SelectionManager::OnClickRelease);
    if (const auto slot = SelectedElement.As<UIInteractable>()) {
        InventorySystem::instance->ShowInteractableDescription(slot);
    }
}

void SelectionManager::Drop(Vec2 screenPoint) {
    // Has to come before the deselection, because the search needs the held item.
    if (const auto place = FindFittingPlace(screenPoint)) return PlaceOn(*place);
    DeselectElement(false);
    // A place that refuses the item still absorbs the drop. Only a point without any place goes on
    // to zoom or change the view.
    if (!CameraRaycast::instance->CheckPlacable(screenPoint).empty()) return;
    CameraRaycast::instance->CheckCameraNode(InputProcessor::instance->currentFramePointerPosition, true);
}

void SelectionManager::PlaceOn(PlaceInteractable& place) {
    // The pickup is read from the selection, so the deselection has to follow. With KeepSelected
    // the same item stays ready for further places.
    place.PlaceObject(HeldPickUp());
    if (!place.KeepSelected) DeselectElement(false);
}

bool SelectionManager::MoveToSlotAt(Vec2 screenPoint) const {
    const auto slot = SelectedElement.As<UIInteractable>();
    // Without a selected slot the UI is not asked at all.
    return slot && UIRaycast::instance->CheckItemSwitch(screenPoint, slot);
}

}  // namespace Brackwood
