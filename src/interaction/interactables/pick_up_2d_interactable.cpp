/*
 * Takes a drawn item out of the room and into the inventory, either at once or after a lift played
 * by a tween on the same object. PickUp completes the interactable first; EnterInventory then runs
 * directly or from the tween's completion callback. The isBeingPickedUp flag spans that wait.
 * PickUpItemDebug goes straight to EnterInventory and leaves the flag alone.
 */
#include "interaction/interactables/pick_up_2d_interactable.h"

#include "engine/scene/type.h"
#include "interaction/inventory/inventory_system.h"
#include "presentation/tweens/pickup_tween.h"

namespace Brackwood {

void PickUp2DInteractable::Describe(Type<PickUp2DInteractable>& type) {
    using Self = PickUp2DInteractable;
    type.Base<PickUpInteractable>()
        .Field("animated", &Self::animated)
        .Field("resetPosition", &Self::resetPosition)
        .Operation("PickUpItemDebug", &Self::PickUpItemDebug)
        .Operation("SetIsBeingPickedUp", &Self::SetIsBeingPickedUp);
}

std::string PickUp2DInteractable::FindFault() const {
    return animated && !GetComponent<PickupTween>() ? "an animated pick-up needs a PickupTween" : "";
}

// Unlike its base, it keeps an empty Id and a sprite that the scene chose.
void PickUp2DInteractable::OnCreate() {
    pickupTween = GetComponent<PickupTween>();
}

void PickUp2DInteractable::PickUp() {
    // A second press during the lift would complete the item again and add the callback twice.
    if (isBeingPickedUp) return;
    isBeingPickedUp = true;
    // Recorded before the lift starts, so that resetPosition has a place to return to.
    startPickupPosition = Owner()->LocalPosition();
    CompleteInteractable(true, this);

    // One that was never shown has not been created, and so has no lift.
    if (animated && pickupTween) {
        pickupTween->PlayPickup();
        pickupTween->onPickupComplete.Add(this, &PickUp2DInteractable::OnPickupComplete);
        return;
    }
    isBeingPickedUp = false;
    EnterInventory(/*quietly=*/false);
}

void PickUp2DInteractable::OnPickupComplete() {
    // Removed after each lift, or a later one would enter the inventory once per leftover
    // callback.
    pickupTween->onPickupComplete.Remove(this, &PickUp2DInteractable::OnPickupComplete);
    EnterInventory(/*quietly=*/false);
    // EnterInventory has already deactivated the object, so the jump back is not seen.
    if (resetPosition) Owner()->SetLocalPosition(startPickupPosition);
    isBeingPickedUp = false;
}

void PickUp2DInteractable::PickUpItemDebug() {
    // Set before EnterInventory, so that the flag is up when the inventory receives the item.
    SuppressInventoryAddBounceOnce = true;
    EnterInventory(/*quietly=*/true);
}

void PickUp2DInteractable::EnterInventory(bool quietly) {
    // OnCreate does not sync here, so a missing sprite is filled from the definition just before
    // the inventory gets the item.
    if (!PickUpSprite) SyncFromItemDefinition();
    InventorySystem::instance->AddInteractable(this, InventorySystem::kFirstFreeSlot, /*blockDescription=*/quietly,
                                               /*blockAudio=*/quietly);
    LeaveRoomList();
    Owner()->SetActive(false);
}

}  // namespace Brackwood
