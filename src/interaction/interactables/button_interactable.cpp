/*
 * Runs the base press handling first, then completes in the same call, without waiting for a
 * release.
 */
#include "interaction/interactables/button_interactable.h"

#include "engine/scene/type.h"

namespace Brackwood {

void ButtonInteractable::Describe(Type<ButtonInteractable>& type) {
    type.Base<InteractableBase>();
}

void ButtonInteractable::Interact(Vec2 position) {
    InteractableBase::Interact(position);
    CompleteInteractable(false, this);
}

}  // namespace Brackwood
