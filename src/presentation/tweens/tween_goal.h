#pragma once

#include "presentation/tweens/tween_action.h"

namespace Brackwood {

/// How a goal that a scene gives becomes a tween: counted from the current value or not, and towards it or away.
struct GoalRule {
    /// `goal`, moved by up to `offset` either way on each axis.
    static Vec3 Scatter(Vec3 goal, Vec3 offset);

    /// Moves, turns or scales `target`.
    Tween Transform(const Ref<SceneObject>& target, TweenAction::TweenType type, Vec3 goal, float seconds,
                    RotateMode mode) const;
    /// Moves `target` along x (0) or y (1) alone.
    Tween MoveAxis(const Ref<SceneObject>& target, int axis, float goal, float seconds) const;
    /// `alpha` must be a member of `target`.
    Tween Fade(const Ref<Object>& target, float& alpha, float goal, float seconds) const;

    /// Why a turn from `start` towards `goal` is likely not what was meant (the long way round, or short of what was
    /// asked), or nothing. `playStart` is what a relative goal counts from.
    std::string TurnDoubt(Vec3 start, Vec3 goal, Vec3 playStart, RotateMode mode) const;
    /// The angles at which such a turn leaves its target, as they read back.
    Vec3 TurnLeaves(Vec3 start, Vec3 goal, Vec3 playStart) const;

    // What the same tweens would leave behind, at once.
    void FinishTransform(SceneObject& target, TweenAction::TweenType type, Vec3 goal) const;
    void FinishMoveAxis(SceneObject& target, int axis, float goal) const;
    void FinishFade(float& alpha, float goal) const;

    bool fromValue = false;
    bool relative = false;

private:
    template <class V>
    V Resolve(V goal, V current) const {
        return relative ? goal + current : goal;
    }
};

}  // namespace Brackwood
