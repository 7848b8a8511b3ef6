/*
 * Four drags share one rhythm: each update runs the base update, calls `Follow()`, and only while
 * pressed sets a new `goalPosition`. `Follow()` thus runs before the new goal is set and goes on
 * running after release, which lets an object settle on a goal chosen in `StopInteraction`. They
 * differ in how the goal is limited: inside a rectangle throughout, inside it only on release, or
 * one fixed step along an axis.
 */
#include "interaction/interactables/drags/area_drag_interactable.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void RectangleDrag::Interact(Vec2 position) {
    if (canBeInteractedWith) RangeDrag::Interact(position);
}

void RectangleDrag::AimInsideRectangle() {
    // Taking the minimum and maximum per axis lets the two points be any opposite corners: (2, -1)
    // and (-1, 3) allow x from -1 to 2 and y from -1 to 3.
    goalPosition = glm::clamp(PointerTarget(), glm::min(MinimalPosition, MaximumPosition),
                              glm::max(MinimalPosition, MaximumPosition));
}

void AreaDragInteractable::Describe(Type<AreaDragInteractable>& type) {
    type.Base<RangeDrag>().Bindable("DistanceMoved", &AreaDragInteractable::DistanceMoved);
}

void AreaDragInteractable::OnUpdate() {
    RectangleDrag::OnUpdate();
    const float nextStep = Follow();
    if (!IsInteracting) return;
    AimInsideRectangle();
    // Raised on every update of the press, also when the step is zero. The step comes from the
    // `Follow()` above, before the new aim.
    DistanceMoved.Raise(this, nextStep);
}

void AreaTargetDragInteractable::Describe(Type<AreaTargetDragInteractable>& type) {
    using Self = AreaTargetDragInteractable;
    type.Base<RangeDrag>()
        .Field("TargetPosition", &Self::TargetPosition)
        .Field("snapDistance", &Self::snapDistance)
        .Bindable("HasReachedGoalValue", &Self::HasReachedGoalValue)
        .Operation("SetTargetPosition", &Self::SetTargetPosition);
}

void AreaTargetDragInteractable::OnUpdate() {
    RectangleDrag::OnUpdate();
    Follow();
    if (IsInteracting) AimInsideRectangle();
}

void AreaTargetDragInteractable::StopInteraction(Vec2 position) {
    RectangleDrag::StopInteraction(position);
    // With the default of 0.4, a goal 0.3 away snaps and one exactly 0.4 away does not. Snapping
    // copies the target, which makes the exact comparison below reliable. The goal is judged, not
    // the object, which may still be on its way when the event is raised.
    if (glm::distance(goalPosition, TargetPosition) < snapDistance) goalPosition = TargetPosition;
    correctlyPlaced = goalPosition == TargetPosition;
    HasReachedGoalValue.Raise(this, correctlyPlaced);
}

void ClampAreaDragInteractable::Describe(Type<ClampAreaDragInteractable>& type) {
    type.Base<SegmentDrag>();
}

void ClampAreaDragInteractable::Interact(Vec2 position) {
    if (canBeInteractedWith) SegmentDrag::Interact(position);
    Tweens::Kill(Owner());
}

void ClampAreaDragInteractable::OnUpdate() {
    SegmentDrag::OnUpdate();
    // Taken before `Follow()`, so that the event reports the distance covered in this update.
    const Vec2 before = Owner()->Position();
    Follow();
    if (!IsInteracting) return;
    goalPosition = PointerTarget();
    ChangedDragValue.Raise(this, glm::distance(before, Vec2(Owner()->Position())));
}

void ClampAreaDragInteractable::StopInteraction(Vec2 position) {
    if (!canBeInteractedWith) return;
    SegmentDrag::StopInteraction(position);
    // Only here is the goal limited; during the press it may leave the rectangle. With corners (0,
    // 0) and (3, 2), a goal of (5, 1) becomes (3, 1). `MinimalPosition` must be the lower corner
    // on both axes.
    goalPosition = glm::max(glm::min(goalPosition, MaximumPosition), MinimalPosition);
}

float ClampAreaDragInteractable::GetClampedPosition() const {
    // A segment without length has no direction to project on, so it counts as 0.
    return GetSegment().IsDegenerate() ? 0 : Clamp01(GetSegment().Project(PointerTarget()));
}

void DirectionDragInteractable::Describe(Type<DirectionDragInteractable>& type) {
    using Self = DirectionDragInteractable;
    type.Base<FollowDrag>().Field("extend", &Self::extend).Bindable("DirectionPicked", &Self::DirectionPicked);
}

void DirectionDragInteractable::OnStart() {
    FollowDrag::OnStart();
    startPosition = goalPosition = Place();
}

void DirectionDragInteractable::Interact(Vec2 position) {
    if (canBeInteractedWith) FollowDrag::Interact(position);
    // A release before the first update of the press then reports (0, 0) rather than the previous
    // direction.
    lastDirection = Vec2(0);
    Tweens::Kill(Owner());
}

void DirectionDragInteractable::OnUpdate() {
    FollowDrag::OnUpdate();
    Follow();
    if (!IsInteracting) return;
    const Vec2 pull = dragCurrentPosition - dragStartPosition;
    // A pull of (-3, 2) gives (-1, 0). Equal amounts count as vertical, and no pull at all gives
    // (0, -1).
    lastDirection = std::abs(pull.x) > std::abs(pull.y) ? Vec2(pull.x > 0 ? 1 : -1, 0) : Vec2(0, pull.y > 0 ? 1 : -1);
    goalPosition = startPosition + extend * lastDirection;
}

void DirectionDragInteractable::StopInteraction(Vec2 position) {
    if (!canBeInteractedWith) return;
    FollowDrag::StopInteraction(position);
    DirectionPicked.Raise(this, lastDirection);
    goalPosition = startPosition;
}

Vec2 DirectionDragInteractable::Place() const {
    return Owner()->LocalPosition();
}

void DirectionDragInteractable::PutAt(Vec2 place) {
    // `Place()` and `PutAt()` must use the same space, here the parent's, as `startPosition` is
    // read through one and returned to through the other. The local z becomes 0.
    Owner()->SetLocalPosition(Vec3(place, 0));
}

}  // namespace Brackwood
