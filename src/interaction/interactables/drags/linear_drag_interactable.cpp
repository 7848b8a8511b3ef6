/*
 * Slides objects along a segment and keeps their place on it as openingValue. SliderDrag handles
 * the press, the release and the lengthening during a hold; its subclasses add straight motion,
 * stops with wrapping, or a curve. In the straight and curved updates Follow runs first and the
 * goal is then taken from the finger, so a new goal acts from the next frame.
 */
#include "interaction/interactables/drags/linear_drag_interactable.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void SliderDrag::Describe(Type<SliderDrag>& type) {
    using Self = SliderDrag;
    type.Base<SegmentDrag>().Field("goalValue", &Self::goalValue).Field("extend", &Self::extend);
}

void SliderDrag::OnStart() {
    SegmentDrag::OnStart();
    openingValue = Clamp01(GetSegment().Project(CurrentPosition));
}

void SliderDrag::Interact(Vec2 position) {
    if (!canBeInteractedWith) return;
    SegmentDrag::Interact(position);
    // A tween still running on the object would compete with the finger.
    Tweens::Kill(Owner());
    SetLengthened(true);
}

void SliderDrag::StopInteraction(Vec2 position) {
    // Also when it was locked during the hold, or the segment would stay long for good.
    SetLengthened(false);
    if (!canBeInteractedWith) return;
    // Strictly beyond: a value equal to goalValue does not complete it.
    if (openingValue > goalValue) CompleteInteractable(true, this);
    SegmentDrag::StopInteraction(position);
}

void SliderDrag::SetGoalPosition(Vec2 point) {
    SegmentDrag::SetGoalPosition(point);
    openingValue = Clamp01(GetSegment().Project(point));
}

void SliderDrag::SetLengthened(bool value) {
    // A locked press lengthens nothing, yet its release still comes here; without this check the
    // segment would be shortened below its own length.
    if (std::exchange(lengthened, value) == value) return;
    // With ends at 0 and 10 and an extend of 1, a press gives -1 and 11, and the release takes 1
    // off each end again.
    const Segment segment = GetSegment().Lengthened(value ? extend : -extend);
    MinimalPosition = segment.start;
    MaximumPosition = segment.end;
}

Vec2 SliderDrag::GetClosestPointBetweenMinimalAndMaximum() {
    const Segment segment = GetSegment();
    // openingValue keeps its last value here, since no place on so short a segment can be told
    // from another.
    if (segment.IsDegenerate()) return MinimalPosition;
    // On a segment from (0, 0) to (10, 0), a target of (4, 3) gives 0.4 and the point (4, 0), and
    // a target of (13, 3) gives 1 and (10, 0).
    openingValue = Clamp01(segment.Project(PointerTarget()));
    return segment.At(openingValue);
}

void LinearDragInteractable::Describe(Type<LinearDragInteractable>& type) {
    type.Base<SliderDrag>().Operation("SetCurrentValue", &LinearDragInteractable::SetCurrentValue);
}

void LinearDragInteractable::OnUpdate() {
    SliderDrag::OnUpdate();
    // Passes on the length of the coming step, which shrinks towards 0 as the object settles.
    // Raised in each update, held or not.
    ChangedDragValue.Raise(this, Follow());
    if (IsInteracting) goalPosition = GetClosestPointBetweenMinimalAndMaximum();
}

void LinearDragInteractable::SetCurrentValue(float value) {
    openingValue = value;
    goalPosition = GetSegment().At(Clamp01(value));
    // Goal and object move together, so the next Follow has no distance left to ease.
    PutAt(goalPosition);
    ChangedDragValue.Raise(this, openingValue);
}

void LinearIndexDragInteractable::Describe(Type<LinearIndexDragInteractable>& type) {
    using Self = LinearIndexDragInteractable;
    type.Base<LinearDragInteractable>()
        .Field("amountOfOptions", &Self::amountOfOptions)
        .Field("scrollThrough", &Self::scrollThrough)
        .Bindable("ChangedIndexValue", &Self::ChangedIndexValue)
        .Operation("SetCurrentIndex", &Self::SetCurrentIndex);
}

std::string LinearIndexDragInteractable::FindFault() const {
    return amountOfOptions < Detents::kLeast ? "amountOfOptions must be 2 or more" : "";
}

void LinearIndexDragInteractable::OnStart() {
    LinearDragInteractable::OnStart();
    currentIndex = GetDetents().Nearest(openingValue);
    // Replaces the goal from the base's start with its projection, so a resting place beside the
    // line is brought onto it.
    goalPosition = GetSegment().At(openingValue);
}

void LinearIndexDragInteractable::OnUpdate() {
    LinearDragInteractable::OnUpdate();
    if (scrollThrough) Scroll();
    const int index = GetDetents().Nearest(openingValue);
    // Raised before currentIndex changes: a handler gets the new index as its argument, while
    // GetCurrentIndex still gives the old one.
    if (index != currentIndex) ChangedIndexValue.Raise(this, index);
    currentIndex = index;
}

// Wraps the object round and aims again without clamping. The base update has just clamped the
// goal to the segment, so this must run after it, or the object could never pass an end.
void LinearIndexDragInteractable::Scroll() {
    // Coming to rest on an end must not count as passing it.
    constexpr float kRounding = 1e-4f;
    const Segment segment = GetSegment();
    if (const float value = segment.Project(Place()); value < -kRounding || value > 1 + kRounding) {
        const float wrap = value < 0 ? 1 : -1;
        // Carries the finger's value over the jump. If the finger is at 1.3 when the object
        // reaches 1.05, the object is put at 0.05 and the goal becomes 0.3, so it keeps moving the
        // same way.
        scrollDifference += wrap;
        PutAt(segment.At(value + wrap));
        currentIndex = GetDetents().Nearest(value + wrap);
        AimAtDetent();
        // Once let go, a wrap ends the motion at once on the stop.
        if (!IsInteracting) {
            scrollDifference = 0;
            PutAt(goalPosition);
        }
    }
    if (IsInteracting && !segment.IsDegenerate()) {
        openingValue = scrollDifference + segment.Project(PointerTarget());
        goalPosition = segment.At(openingValue);
    }
    Follow();
}

void LinearIndexDragInteractable::StopInteraction(Vec2 position) {
    scrollDifference = 0;
    LinearDragInteractable::StopInteraction(position);
    // Must come after the base call, which gives the segment its own length back; on the
    // lengthened one the end stops would lie too far out.
    AimAtDetent();
}

void LinearIndexDragInteractable::SetCurrentIndex(int newIndex, bool instant) {
    currentIndex = newIndex;
    // Brings openingValue into line with the index, so the next update sees no change to report.
    AimAtDetent();
    if (!instant) return;
    PutAt(goalPosition);
    // In the segment's own space, in which the start step reads it when that is still to come.
    SetCurrentPosition();
}

void LinearIndexDragInteractable::AimAtDetent() {
    openingValue = GetDetents().ValueOf(currentIndex);
    goalPosition = GetSegment().At(openingValue);
}

void CurveDragInteractable::Describe(Type<CurveDragInteractable>& type) {
    using Self = CurveDragInteractable;
    type.Base<SliderDrag>().Field("yValue", &Self::yValue).Operation("SetOpeningValue", &Self::SetOpeningValue);
}

void CurveDragInteractable::OnUpdate() {
    SliderDrag::OnUpdate();
    Follow();
    if (!IsInteracting) return;
    goalPosition = GetClosestPointBetweenMinimalAndMaximum();
    // Bend reads openingValue, which the line before has just set from the finger.
    if (!GetSegment().IsDegenerate()) goalPosition += Bend();
    ChangedDragValue.Raise(this, openingValue);
}

void CurveDragInteractable::SetOpeningValue(float value) {
    // Set before the goal, because Bend evaluates the curve at this value.
    openingValue = value;
    goalPosition = GetSegment().At(Clamp01(value)) + Bend();
    Log::Info("{}", value);
}

}  // namespace Brackwood
