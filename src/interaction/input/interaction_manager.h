#pragma once

#include "engine/core/component.h"
#include "interaction/input/interaction_enums.h"

namespace Brackwood {

class InteractableBase;

/// Decides what a press means, from the mode and from what the hit tests found under it.
class InteractionManager : public Component {
public:
    using ActionDetermined = Event<E_Action, Ref<InteractableBase>>;

    static void Describe(Type<InteractionManager>& type);
    static inline Ref<InteractionManager> instance;

    /// Both are false in a scene without a manager.
    static bool IsMenuActive() { return instance && instance->menuActive; }
    static bool IsInCutscene() { return instance && instance->currentInteractionMode == E_InteractionMode::Cutscene; }

    /// Decides on a press and raises `onActionDetermined`.
    void SetInteractable(Ref<InteractableBase> interactable);
    /// Tells the listeners that nothing is to happen.
    void ResetAction();
    bool IsInteracting() const { return isInteracting; }
    Ref<InteractableBase> GetCurrentInteractable() const { return currentInteractable; }
    E_Action LastAction() const { return lastAction; }

    /// `Cutscene` and `Paused` give way only with `overrideMode`.
    void SetInteractionMode(E_InteractionMode mode, bool overrideMode);
    E_InteractionMode GetInteractionMode() const { return currentInteractionMode; }

    void SetUIBlockReason(E_UIBlockReason reason, bool active);
    void SetMenuActive(bool active);
    bool HasUIBlockReason(E_UIBlockReason reason) const;
    bool IsUIBlocked() const { return activeUIBlockReasons != E_UIBlockReason::None; }
    std::string GetActiveUIBlockReasonsLabel() const;
    void LogCurrentUIBlockReasons(const std::string& context) const;

    ActionDetermined onActionDetermined;
    /// True while any block reason is set.
    bool menuActive = false;
    bool logUIBlockReasons = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void DoubleTap();
    void ClickRelease();
    E_Action Decide() const;

    E_InteractionMode currentInteractionMode = E_InteractionMode::NotInteracting;
    Ref<InteractableBase> currentInteractable;
    bool isInteracting = false;
    bool isDoubleTapped = false;
    E_Action lastAction = E_Action::Interact;
    E_UIBlockReason activeUIBlockReasons = E_UIBlockReason::None;
};

}  // namespace Brackwood
