#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// Completes as soon as it is pressed.
class ButtonInteractable : public InteractableBase {
public:
    static void Describe(Type<ButtonInteractable>& type);

    void Interact(Vec2 position) override;
};

}  // namespace Brackwood
