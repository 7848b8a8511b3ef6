/*
 * Builds tweens that drive a group's alpha or a rect's anchored position through the getters and
 * setters given to the generic Float and Vector tweens.
 */
#include "engine/ui/ui_tweens.h"

namespace Brackwood::Tweens {
namespace {

Tween AnchoredMoveAlong(const Ref<UIRect>& rect, int axis, float goal, float seconds) {
    // The position is read afresh at each step and one axis replaced, so a change made meanwhile
    // to the other axis survives.
    const auto set = [rect, axis](float now) {
        Vec2 position = rect->AnchoredPosition();
        position[axis] = now;
        rect->SetAnchoredPosition(position);
    };
    return Float(
        rect, [rect, axis] { return rect->AnchoredPosition()[axis]; }, set, goal, seconds);
}

}  // namespace

Tween Fade(const Ref<UIGroup>& group, float alpha, float seconds) {
    return Float(group, group->alpha, alpha, seconds);
}

Tween AnchoredMove(const Ref<UIRect>& rect, Vec2 goal, float seconds) {
    // The tween works on a Vec3, so z is filled with 0 and dropped again on the way back.
    return Vector(
        rect, [rect] { return Vec3(rect->AnchoredPosition(), 0); },
        [rect](Vec3 now) { rect->SetAnchoredPosition(Vec2(now)); }, Vec3(goal, 0), seconds);
}

Tween AnchoredMoveY(const Ref<UIRect>& rect, float goal, float seconds) {
    return AnchoredMoveAlong(rect, 1, goal, seconds);
}

}  // namespace Brackwood::Tweens
