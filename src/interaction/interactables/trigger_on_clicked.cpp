/*
 * Turns a press into a single interaction, and ignores further presses until the component is
 * enabled again.
 */
#include "interaction/interactables/trigger_on_clicked.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace Brackwood {

void TriggerOnClicked::Describe(Type<TriggerOnClicked>& type) {
    type.Base<InteractableBase>();
}

std::string TriggerOnClicked::FindFault() const {
    return GetComponent<BoxCollider>() ? "" : "a trigger needs a BoxCollider";
}

void TriggerOnClicked::OnEnable() {
    canBeInteractedWith = true;
}

void TriggerOnClicked::Interact(Vec2 position) {
    if (!canBeInteractedWith) return;
    // Collider and flag are both shut before the base call, so whatever that call sets off finds
    // the trigger already spent.
    SetColliderEnabled(false);
    canBeInteractedWith = false;
    InteractableBase::Interact(position);
}

}  // namespace Brackwood
