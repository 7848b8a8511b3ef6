/*
 * Carries an item from a press in the room to the inventory, and takes its name and sprite from
 * the item definition where that has them. A release over the item calls PickUp, which takes it
 * off the room's list and starts ShrinkAway. That routine waits for the scale tween, then
 * completes the interactable and adds it to the inventory.
 */
#include "interaction/interactables/pick_up_interactable.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/interactables_manager.h"
#include "interaction/inventory/inventory_system.h"
#include "state/item_definition.h"

namespace Brackwood {

namespace {

constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void PickUpInteractable::Describe(Type<PickUpInteractable>& type) {
    using Self = PickUpInteractable;
    type.Base<InteractableBase>()
        .Field("Name", &Self::Name)
        .Field("PickUpSprite", &Self::PickUpSprite)
        .Field("item", &Self::item)
        .Field("localisedDescription", &Self::localisedDescription)
        .Field("deactivateAnimator", &Self::deactivateAnimator)
        .Operation("PickUp", &Self::PickUp)
        .Operation("SetItemDefinition", &Self::SetItemDefinition)
        .Operation("SyncFromItemDefinition", &Self::SyncFromItemDefinition);
}

void PickUpInteractable::OnCreate() {
    InteractableBase::OnCreate();
    SyncFromItemDefinition();
}

// A missing item, missing inventory data or an empty sprite leaves PickUpSprite as it was, so a
// sprite set in the scene serves as the fallback.
void PickUpInteractable::SyncFromItemDefinition() {
    const auto* data = item ? item->Inventory() : nullptr;
    if (data && data->inventorySprite) PickUpSprite = data->inventorySprite;
}

std::string PickUpInteractable::GetLocalised() const {
    const auto* data = item ? item->Inventory() : nullptr;
    // The definition's name wins if its text is not empty, then localisedDescription if it has a
    // term, then the plain Name. An item with neither definition nor term, whose Name is "Key",
    // reads "Key".
    if (data && !data->displayNameLingo.Text().empty()) return data->displayNameLingo.Text();
    return localisedDescription.term.empty() ? Name : localisedDescription.Text();
}

void PickUpInteractable::StopInteraction(Vec2 position) {
    InteractableBase::StopInteraction(position);
    // The ray is cast at the point of release, so sliding off the item before letting go cancels
    // the pick-up.
    if (CameraRaycast::instance->CheckInteractable(position) == this) PickUp();
}

void PickUpInteractable::PickUp() {
    LeaveRoomList();
    const auto animator = Owner()->GetComponentInParent<Animator>();
    // An animator left running could keep writing the scale that ShrinkAway is changing.
    if (deactivateAnimator && animator) animator->SetEnabled(false);
    StartRoutine(ShrinkAway());
}

Routine PickUpInteractable::ShrinkAway() {
    // Switched off before the wait, so that the shrinking item cannot be pressed again and start a
    // second routine.
    SetColliderEnabled(false);
    Tweens::Scale(Owner(), Vec3(0), kShrinkSeconds).SetEase(Ease::InOutBack);
    // Lasts as long as the tween, so the item reaches the inventory only once it has shrunk.
    co_await Seconds(kShrinkSeconds);

    CompleteInteractable(true, this);
    if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
    SetColliderEnabled(false);
    InventorySystem::instance->AddInteractable(this, InventorySystem::kFirstFreeSlot, /*blockDescription=*/false,
                                               /*blockAudio=*/false);
    GetComponent<InteractableBase>()->SetEnabled(false);
}

void PickUpInteractable::LeaveRoomList() {
    if (InteractablesManager::instance) InteractablesManager::instance->RemoveInteractable(this);
}

}  // namespace Brackwood
