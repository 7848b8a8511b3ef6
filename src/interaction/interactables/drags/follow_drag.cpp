/*
 * Eases an object towards goalPosition, one step for each call of Follow. Follow reads through
 * Place and writes through PutAt, so a subclass that overrides one must override the other in the
 * same space, as SegmentDrag does for relativeTransform.
 */
#include "interaction/interactables/drags/follow_drag.h"

#include "engine/scene/type.h"

namespace Brackwood {

void FollowDrag::Describe(Type<FollowDrag>& type) {
    using Self = FollowDrag;
    type.Base<DragInteractable>()
        .Field("speed", &Self::speed)
        .Field("speedAdjustment", &Self::speedAdjustment)
        .Operation("SetGoalPosition", &Self::SetGoalPosition);
}

Vec2 FollowDrag::Place() const {
    return Owner()->Position();
}

void FollowDrag::PutAt(Vec2 place) {
    // Keeps the depth, and leaves an object that has arrived untouched.
    if (place != Place()) Owner()->SetPosition(Vec3(place, Owner()->Position().z));
}

float FollowDrag::Follow() {
    const float rate = speed * speedAdjustment;
    const Vec2 place = FollowStep(Place(), goalPosition, rate, Time::Delta());
    PutAt(place);
    // Measured from the new place. With a goal 10 away and a rate times delta of 0.2, it moves 2
    // and answers 1.6.
    return glm::distance(place, FollowStep(place, goalPosition, rate, Time::Delta()));
}

void RangeDrag::Describe(Type<RangeDrag>& type) {
    using Self = RangeDrag;
    type.Base<FollowDrag>()
        .Field("MinimalPosition", &Self::MinimalPosition)
        .Field("MaximumPosition", &Self::MaximumPosition)
        .Field("CurrentPosition", &Self::CurrentPosition)
        .Operation("SetMinimalPosition", &Self::SetMinimalPosition)
        .Operation("SetMaximumPosition", &Self::SetMaximumPosition)
        .Operation("SetCurrentPosition", &Self::SetCurrentPosition);
}

void RangeDrag::OnStart() {
    FollowDrag::OnStart();
    // Until something sets another goal, the object eases to its resting place and not to the
    // origin.
    goalPosition = CurrentPosition;
}

void SegmentDrag::Describe(Type<SegmentDrag>& type) {
    using Self = SegmentDrag;
    type.Base<RangeDrag>()
        .Field("relativeTransform", &Self::relativeTransform)
        .Bindable("ChangedDragValue", &Self::ChangedDragValue);
}

Vec2 SegmentDrag::Place() const {
    return FromWorld(Owner()->Position());
}

void SegmentDrag::PutAt(Vec2 place) {
    const Vec3 point(place, 0);
    Owner()->SetPosition(relativeTransform ? relativeTransform->ToWorld(point) : point);
}

// The finger is followed in world space, but the ends are kept in the segment's space, so the
// point is converted before it is projected.
Vec2 SegmentDrag::PointerTarget() const {
    return FromWorld(Vec3(RangeDrag::PointerTarget(), 0));
}

Vec2 SegmentDrag::FromWorld(Vec3 point) const {
    return relativeTransform ? relativeTransform->ToLocal(point) : point;
}

}  // namespace Brackwood
