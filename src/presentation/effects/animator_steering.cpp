/*
 * Steers animators from small components that act when they are enabled or called. One starts its
 * state at a random point, one jumps to the last pose, and one passes a call on as an event.
 */
#include "presentation/effects/animator_steering.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {

void RandomAnimStartFrame::Describe(Type<RandomAnimStartFrame>& type) {
    type.Required("animStateName", &RandomAnimStartFrame::animStateName);
}

void RandomAnimStartFrame::OnEnable() {
    GetComponent<Animator>()->PlayAt(animStateName, Random::Value());
}

void AnimatorEndPoseOnLoad::Describe(Type<AnimatorEndPoseOnLoad>& type) {
    type.Field("targetAnimator", &AnimatorEndPoseOnLoad::targetAnimator);
}

void AnimatorEndPoseOnLoad::OnEnable() {
    if (!TweenAction::ShouldCompleteInstantOnAutoplay()) return;
    if (!targetAnimator) targetAnimator = GetComponent<Animator>();
    if (!targetAnimator) return;

    targetAnimator->Advance(0);
    const AnimationClip* state = targetAnimator->CurrentState();
    // A loop has no last pose to hold, so it is left to play.
    if (!state || state->loop) return;
    // Position 1 is the end of the state, and Advance(0) then shows it without moving on.
    targetAnimator->PlayAt(state->name, 1);
    targetAnimator->Advance(0);
}

void AnimatorEventCoupler::Describe(Type<AnimatorEventCoupler>& type) {
    using Self = AnimatorEventCoupler;
    type.Bindable("AnimatorEvent", &Self::AnimatorEvent)
        .Operation("ActivateAnimatorEvent", &Self::ActivateAnimatorEvent);
}

void AnimatorEventCoupler::ActivateAnimatorEvent() {
    AnimatorEvent.Raise();
}

}  // namespace Brackwood
