#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// Answers one press, also in a cutscene, and then switches its collider off.
class TriggerOnClicked : public InteractableBase {
public:
    static void Describe(Type<TriggerOnClicked>& type);

    void Interact(Vec2 position) override;
    std::string FindFault() const override;

protected:
    /// Arms it again, but leaves the collider as it is.
    void OnEnable() override;
};

}  // namespace Brackwood
