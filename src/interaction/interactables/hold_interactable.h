#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// Reports a finger coming onto it and leaving it, wherever the finger went down.
class HoldInteractable : public InteractableBase {
public:
    static void Describe(Type<HoldInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    Event<Ref<HoldInteractable>> StartedHolding;
    Event<Ref<HoldInteractable>> StoppedHolding;
    bool isHolding = false;
    bool isCurrentlyHovered = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void HoldingDown();
    void Released();
};

}  // namespace Brackwood
