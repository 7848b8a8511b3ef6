/*
 * Turns a goal from the scene into a tween, or into the value that the tween would leave. Each
 * path first resolves the goal, adding the current value when it is relative. With `fromValue` the
 * two ends then trade places: the target is set to the goal at once and the tween leads back. The
 * Finish methods mirror this without a tween, and TurnDoubt and TurnLeaves work out rotations in
 * advance without touching the target.
 */
#include "presentation/tweens/tween_goal.h"

#include "engine/core/random.h"

namespace Brackwood {
namespace {

constexpr float kHalfTurn = 180;
/// Two angles nearer than this are taken as one, as sums of floats rarely come out exact.
constexpr float kSameAngle = 0.01f;
constexpr float kWholeTurn = 360;

using TweenType = TweenAction::TweenType;

Vec3 Read(const SceneObject& target, TweenType type) {
    if (type == TweenType::Move) return target.LocalPosition();
    return type == TweenType::Rotate ? target.LocalEulerAngles() : target.LocalScale();
}

void Write(SceneObject& target, TweenType type, Vec3 value) {
    if (type == TweenType::Move) return target.SetLocalPosition(value);
    type == TweenType::Rotate ? target.SetLocalEulerAngles(value) : target.SetLocalScale(value);
}

// Reads the whole position first so that the other two axes keep their values.
void WriteAxis(SceneObject& target, int axis, float value) {
    Vec3 position = target.LocalPosition();
    position[axis] = value;
    target.SetLocalPosition(position);
}

}  // namespace

Vec3 GoalRule::Scatter(Vec3 goal, Vec3 offset) {
    // A goal of 2 with an offset of 0.5 lands between 1.5 and 2.5; an offset of 0 leaves the axis
    // alone.
    for (int axis = 0; axis < 3; ++axis) goal[axis] += Random::Range(-offset[axis], offset[axis]);
    return goal;
}

Tween GoalRule::Transform(const Ref<SceneObject>& target, TweenType type, Vec3 goal, float seconds,
                          RotateMode mode) const {
    const Vec3 current = Read(*target, type);
    Vec3 end = Resolve(goal, current);
    // The exchange writes the resolved goal and leaves the old value as the end. From x = 2 with a
    // relative goal of 5, the target jumps to 7 and tweens back to 2.
    if (fromValue) Write(*target, type, std::exchange(end, current));

    if (type == TweenType::Move) return Tweens::LocalMove(target, end, seconds);
    if (type == TweenType::Rotate) return Tweens::LocalRotate(target, end, seconds, mode);
    return Tweens::Scale(target, end, seconds);
}

Tween GoalRule::MoveAxis(const Ref<SceneObject>& target, int axis, float goal, float seconds) const {
    const float current = target->LocalPosition()[axis];
    float end = Resolve(goal, current);
    if (fromValue) WriteAxis(*target, axis, std::exchange(end, current));
    return axis == 0 ? Tweens::LocalMoveX(target, end, seconds) : Tweens::LocalMoveY(target, end, seconds);
}

Tween GoalRule::Fade(const Ref<Object>& target, float& alpha, float goal, float seconds) const {
    // Clamped before the swap, so neither end leaves 0..1: a relative 0.5 on an alpha of 0.8 gives
    // 1, not 1.3.
    float end = Clamp01(Resolve(goal, alpha));
    if (fromValue) std::swap(alpha, end);
    return Tweens::Float(target, alpha, end, seconds);
}

std::string GoalRule::TurnDoubt(Vec3 start, Vec3 goal, Vec3 playStart, RotateMode mode) const {
    // Such a turn ends at the angle it began with, so there is no goal angle to question.
    if (fromValue) return {};
    const Vec3 end = Resolve(goal, playStart);
    for (int axis = 0; axis < 3; ++axis) {
        const float turn = end[axis] - start[axis];
        const float shortTurn = DeltaAngle(start[axis], end[axis]);
        if (mode == RotateMode::ShortestWay) {
            // Only a relative turn states how far to go. One of 270 would be turned as -90 the
            // short way; one of 180 or less keeps its size.
            if (!relative || std::abs(goal[axis]) <= kHalfTurn) continue;
            return fmt::format("a turn of {}° cannot be had the short way, which turns {}°: keep whole turns",
                               goal[axis], shortTurn);
        }
        // Angles read back in 0..360, so a turn from -5 to 5 starts at 355 and goes nearly all the way round. A
        // relative turn that nothing before it has moved is as it was written.
        const float asWritten = DeltaAngle(0, start[axis]);
        // From -5 to 5, `turn` is 5 - 355 = -350 but the end is only 10 from the written angle, so
        // it is doubtful. From 0 to 360 the end is 360 away from it, which passes as a wanted
        // spin.
        if (std::abs(turn) <= kHalfTurn || std::abs(end[axis] - asWritten) > kHalfTurn) continue;
        if (relative && std::abs(turn - goal[axis]) < kSameAngle) continue;
        return fmt::format(
            "turns {}° the long way round, since its angle of {}° reads back as {}°: give it "
            "`rotateBeyond360: false` to turn {}°",
            turn, asWritten, start[axis], shortTurn);
    }
    return {};
}

Vec3 GoalRule::TurnLeaves(Vec3 start, Vec3 goal, Vec3 playStart) const {
    if (fromValue) return start;
    Vec3 end = Resolve(goal, playStart);
    // Angles read back in 0..360.
    for (int axis = 0; axis < 3; ++axis) end[axis] = Repeat(end[axis], kWholeTurn);
    // For example, 350 plus a relative 20 is 370 and comes back as 10.
    return end;
}

void GoalRule::FinishTransform(SceneObject& target, TweenType type, Vec3 goal) const {
    // With `fromValue` the tween would come back to the present value, so there is nothing to
    // write. The other two Finish methods follow the same rule.
    if (!fromValue) Write(target, type, Resolve(goal, Read(target, type)));
}

void GoalRule::FinishMoveAxis(SceneObject& target, int axis, float goal) const {
    if (!fromValue) WriteAxis(target, axis, Resolve(goal, target.LocalPosition()[axis]));
}

void GoalRule::FinishFade(float& alpha, float goal) const {
    if (!fromValue) alpha = Clamp01(Resolve(goal, alpha));
}

}  // namespace Brackwood
