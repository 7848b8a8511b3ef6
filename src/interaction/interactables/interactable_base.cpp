/*
 * Carries a press from the interaction manager to the object it names, and the release back to the
 * same object. `ActionDetermined` starts listening for the release and calls `Interact`;
 * `ClickRelease` stops listening and calls `StopInteraction`. Derived kinds override those two and
 * report success through `CompleteInteractable`.
 */
#include "interaction/interactables/interactable_base.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

void InteractableBase::Describe(Type<InteractableBase>& type) {
    using Self = InteractableBase;
    type.Field("Id", &Self::Id)
        .Field("IsFinished", &Self::IsFinished)
        .Field("canBeInteractedWith", &Self::canBeInteractedWith)
        .Bindable("StartedInteraction", &Self::StartedInteraction)
        .Bindable("StoppedInteraction", &Self::StoppedInteraction)
        .Bindable("InteractableCompleted", &Self::InteractableCompleted)
        .Operation("SetIsFinished", &Self::SetIsFinished)
        .Operation("SetCanBeInteractedWith", &Self::SetCanBeInteractedWith);
}

void InteractableBase::OnCreate() {
    // An id given in the scene is kept. A generated one is random, so it cannot be relied on to be
    // the same in the next run.
    if (Id.empty()) Id = Random::Guid();
}

void InteractableBase::OnStart() {
    if (!InteractionManager::instance) return;
    InteractionManager::instance->onActionDetermined.Add(this, &InteractableBase::ActionDetermined);
}

void InteractableBase::OnEnable() {
    SetColliderEnabled(true);
}

void InteractableBase::OnDisable() {
    SetColliderEnabled(false);
    // A component disabled in the middle of a press no longer hears its release.
    StopAwaitingRelease();
}

void InteractableBase::SetColliderEnabled(bool value) {
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(value);
}

void InteractableBase::ActionDetermined(E_Action action, Ref<InteractableBase> interactable) {
    // The manager's event reaches each started interactable, so this one has to pick out the
    // actions that name it.
    if (action != E_Action::Interact || interactable != this || !InputProcessor::instance) return;
    // Removing first leaves one listener at most, so that one release brings one
    // `StopInteraction`.
    StopAwaitingRelease();
    InputProcessor::instance->onClickRelease.Add(this, &InteractableBase::ClickRelease);
    // Set before `Interact`, so that overrides can already read it.
    StartPosition = Input::MousePosition();
    Interact(InputProcessor::instance->currentFramePointerPosition);
}

void InteractableBase::ClickRelease() {
    StopAwaitingRelease();
    // Cleared first, so overrides of `StopInteraction` find the interaction already over.
    IsInteracting = false;
    StopInteraction(InputProcessor::instance->currentFramePointerPosition);
}

void InteractableBase::StopAwaitingRelease() {
    if (InputProcessor::instance)
        InputProcessor::instance->onClickRelease.Remove(this, &InteractableBase::ClickRelease);
}

void InteractableBase::Interact(Vec2 /*position*/) {
    IsInteracting = true;
    StartedInteraction.Raise(this);
}

void InteractableBase::StopInteraction(Vec2 /*position*/) {
    StoppedInteraction.Raise(this);
}

void InteractableBase::CompleteInteractable(bool isFinished, Ref<InteractableBase> /*interactable*/) {
    // Stored before the events, so their listeners read the new state. Passing false raises them
    // as well.
    IsFinished = isFinished;
    RaiseCompleted(isFinished);
}

void InteractableBase::RaiseCompleted(bool isFinished) {
    // Listeners that get the flag are told before those that get only the object. `IsFinished` is
    // not touched here.
    onInteractableComplete.Raise(isFinished, this);
    InteractableCompleted.Raise(this);
}

}  // namespace Brackwood
