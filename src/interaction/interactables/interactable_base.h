#pragma once

#include "engine/core/component.h"
#include "interaction/input/interaction_enums.h"

namespace Brackwood {

/// Something that the player presses, holds or drags: it interacts from a press that names it to the release.
class InteractableBase : public Component {
public:
    using InteractableComplete = Event<bool, Ref<InteractableBase>>;

    static void Describe(Type<InteractableBase>& type);

    virtual void Initialize() {}
    /// Positions are screen pixels.
    virtual void Interact(Vec2 position);
    virtual void StopInteraction(Vec2 position);
    /// The events always name this object, whatever `interactable` is.
    virtual void CompleteInteractable(bool isFinished, Ref<InteractableBase> interactable);

    bool GetIsFinished() const { return IsFinished; }
    void SetIsFinished(bool isFinished) { IsFinished = isFinished; }
    void SetCanBeInteractedWith(bool value) { canBeInteractedWith = value; }

    std::string Id;
    bool IsInteracting = false;
    bool IsFinished = false;
    /// Obeyed only by the kinds that can be switched off.
    bool canBeInteractedWith = true;
    /// Where the press began, in pixels.
    Vec2 StartPosition{0};

    InteractableComplete onInteractableComplete;
    Event<Ref<InteractableBase>> StartedInteraction;
    Event<Ref<InteractableBase>> StoppedInteraction;
    Event<Ref<InteractableBase>> InteractableCompleted;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// The object's 3D collider is switched on and off with the component.
    void OnEnable() override;
    void OnDisable() override;

    /// Does nothing when the object has no 3D collider.
    void SetColliderEnabled(bool value);
    void RaiseCompleted(bool isFinished);

private:
    void ActionDetermined(E_Action action, Ref<InteractableBase> interactable);
    void ClickRelease();
    void StopAwaitingRelease();
};

}  // namespace Brackwood
