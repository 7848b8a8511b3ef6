#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class Animator;

/// Starts its object's animation at a random moment, so that copies of one loop do not move in step.
class RandomAnimStartFrame : public Component {
public:
    static void Describe(Type<RandomAnimStartFrame>& type);

    std::string animStateName;

private:
    void OnEnable() override;
};

/// Shows the last pose of a one-shot animation when its object is shown by the restoring of a saved game.
class AnimatorEndPoseOnLoad : public Component {
public:
    static void Describe(Type<AnimatorEndPoseOnLoad>& type);

    /// The one on its own object when empty.
    Ref<Animator> targetAnimator;

private:
    void OnEnable() override;
};

/// Lets an animation's events set off the scene's calls.
class AnimatorEventCoupler : public Component {
public:
    static void Describe(Type<AnimatorEventCoupler>& type);

    void ActivateAnimatorEvent();

    Event<> AnimatorEvent;
};

}  // namespace Brackwood
