#pragma once

#include "interaction/interactables/pick_up_interactable.h"

namespace Brackwood {

class PickupTween;

/// A drawn item in the room, which completes as it is taken, may lift first, and then hides its object.
class PickUp2DInteractable : public PickUpInteractable {
public:
    static void Describe(Type<PickUp2DInteractable>& type);

    void PickUp() override;
    /// Puts the item into the inventory at once: no sound, no name, no completion.
    void PickUpItemDebug();
    void SetIsBeingPickedUp(bool flag) { isBeingPickedUp = flag; }

    std::string FindFault() const override;

    /// Lifts with the object's `PickupTween`.
    bool animated = false;
    /// Goes back to where it lay once the lift is over.
    bool resetPosition = false;
    bool isBeingPickedUp = false;

protected:
    void OnCreate() override;

private:
    void OnPickupComplete();
    void EnterInventory(bool quietly);

    Ref<PickupTween> pickupTween;
    Vec3 startPickupPosition{0};
};

}  // namespace Brackwood
