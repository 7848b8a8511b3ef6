/*
 * Turns objects after the finger and scales another object by the angle reached. In each frame,
 * both turning kinds aim a goal angle at the finger, step the current angle towards it, clamp it,
 * write it to the object and compare it with the target. Completion waits for the release. The
 * crank keeps the offset at which it was gripped, while the flat kind faces the finger directly.
 * The scale binding listens to the crank's update event and reads the angles back through its
 * getters.
 */
#include "interaction/interactables/drags/rotate_interactable.h"

#include "engine/scene/type.h"

namespace Brackwood {
namespace {

// In degrees, and exclusive: 3.9 away from the target counts as there, 4 does not.
constexpr float kTargetTolerance = 4;
// `AngleOf` gives 90 for straight up, so taking this off makes rotation 0 mean that the top points
// up.
constexpr float kUpAngle = 90;

/// How far `angle` is along the shortest way between two others, 0..1.
float InverseLerpAngle(float from, float to, float angle) {
    // Equal ends leave no range to divide by, so the result is a plain step at that angle.
    if (Approximately(from, to)) return angle >= to ? 1 : 0;
    // Both ways are signed, so a range that runs backwards works too: from 0 to 270 is -90, and
    // 315 lies at -45, which gives 0.5.
    const float whole = DeltaAngle(from, to);
    const float part = DeltaAngle(from, angle);
    // Ends a whole turn apart, such as 0 and 360, get past the first test but still have no way
    // between them. This keeps the division below from dividing by zero.
    if (Approximately(whole, 0)) return part >= 0 ? 1 : 0;
    return Clamp01(part / whole);
}

}  // namespace

void RotateInteractable::Describe(Type<RotateInteractable>& type) {
    using Self = RotateInteractable;
    DescribeTuning(type.Base<TurnDrag>());
    type.Required("rotationAxis", &Self::rotationAxis)
        .Field("initialRotation", &Self::initialRotation)
        .Field("targetRotation", &Self::targetRotation)
        .Field("minimalRotation", &Self::minimalRotation)
        .Field("maximumRotation", &Self::maximumRotation)
        .Field("pivotOffset", &Self::pivotOffset)
        .Bindable("RotationUpdated", &Self::RotationUpdated);
}

void RotateInteractable::OnStart() {
    TurnDrag::OnStart();
    // The dot product takes the part along the axis: (0, 0, 30) on (0, 0, 1) gives 30. The axis
    // should have length 1, since a longer one enlarges these angles while `TurnAbout` normalises
    // it. The goal starts equal to the angle, so nothing moves before the first hold.
    goalAngle = currentAngle = glm::dot(initialRotation, rotationAxis);
    TurnAbout(rotationAxis);
}

void RotateInteractable::Interact(Vec2 position) {
    TurnDrag::Interact(position);
    // Keeps the grip from jumping to the finger. Pressed at a pointer angle of 100 with the crank
    // at 30, this is 70; when the pointer reaches 110, the crank aims at 40.
    rotationOnStartInteraction = PointerAngle(pivotOffset) - currentAngle;
}

void RotateInteractable::OnUpdate() {
    TurnDrag::OnUpdate();
    if (IsFinished) return;
    const float before = currentAngle;
    if (IsSteered()) AimAt(PointerAngle(pivotOffset) - rotationOnStartInteraction);
    StepTowardsGoal();
    // Only the angle is clamped, not the goal. With a maximum of 90 and a goal of 120, the crank
    // rests at 90 until the finger has come back below 90.
    KeepBetween(GetMinimumRotation(), GetMaximumRotation());
    TurnAbout(rotationAxis);
    // Worked out afresh in each frame, so turning away from the target before the release takes
    // the completion back.
    done = IsNear(GetTargetRotation(), kTargetTolerance);
    RotationUpdated.Raise(this, std::abs(currentAngle - before));
}

void RotateInteractable::StopInteraction(Vec2 position) {
    if (done) CompleteInteractable(true, this);
    TurnDrag::StopInteraction(position);
    // Drops what was left of the way to the finger, so the crank rests where it was released
    // instead of turning on.
    goalAngle = currentAngle;
}

void RotationDragInteractable::Describe(Type<RotationDragInteractable>& type) {
    using Self = RotationDragInteractable;
    DescribeTuning(type.Base<TurnDrag>());
    type.Field("initialRotation", &Self::initialRotation)
        .Field("targetRotation", &Self::targetRotation)
        .Field("minimalRotation", &Self::minimalRotation)
        .Field("maximumRotation", &Self::maximumRotation)
        .Field("moveWhileNotInteracting", &Self::moveWhileNotInteracting)
        .Field("completeThreshold", &Self::completeThreshold);
}

void RotationDragInteractable::OnStart() {
    TurnDrag::OnStart();
    goalAngle = currentAngle = initialRotation;
    ShowAngle();
}

void RotationDragInteractable::OnUpdate() {
    TurnDrag::OnUpdate();
    // Without `moveWhileNotInteracting` the angle is frozen between holds, and a goal set from
    // outside waits for the next one.
    if (IsFinished || (!IsInteracting && !moveWhileNotInteracting)) return;
    // No grip offset is kept here. With the finger straight to the right and no inversion,
    // `AngleOf` gives 0 and the goal is -90.
    if (IsSteered()) AimAt(AngleOf(dragCurrentPosition - Vec2(Owner()->Position())) - kUpAngle);
    StepTowardsGoal();
    KeepBetween(minimalRotation, maximumRotation);
    ShowAngle();
    if (IsNear(targetRotation, completeThreshold)) interactableDone = true;
}

void RotationDragInteractable::StopInteraction(Vec2 position) {
    if (interactableDone) CompleteInteractable(true, this);
    goalAngle = currentAngle;
    TurnDrag::StopInteraction(position);
}

void RotationDragInteractable::ShowAngle() const {
    // Replaces only the z angle and keeps the x and y that the object already has.
    Owner()->SetLocalEulerAngles(Vec3(Vec2(Owner()->LocalEulerAngles()), currentAngle));
}

void RotateScaleBinding::Describe(Type<RotateScaleBinding>& type) {
    using Self = RotateScaleBinding;
    type.Field("rotateInteractable", &Self::rotateInteractable)
        .Field("targetToScale", &Self::targetToScale)
        .Field("baseScale", &Self::baseScale)
        .Field("maxScale", &Self::maxScale)
        .Field("targetRotationCountsAsMax", &Self::targetRotationCountsAsMax)
        .Field("applyOnEnable", &Self::applyOnEnable);
}

void RotateScaleBinding::OnEnable() {
    if (!rotateInteractable) return;
    if (!targetToScale) targetToScale = Owner();
    // Paired with the removal in `OnDisable`, so switching the component off and on does not leave
    // it listening twice.
    rotateInteractable->RotationUpdated.Add(this, &RotateScaleBinding::OnRotationUpdated);
    if (applyOnEnable) OnRotationUpdated();
}

void RotateScaleBinding::OnDisable() {
    if (rotateInteractable) rotateInteractable->RotationUpdated.RemoveAll(this);
}

void RotateScaleBinding::OnRotationUpdated() {
    if (!targetToScale) return;
    const float angle = rotateInteractable->GetCurrentRotation();
    const float least = rotateInteractable->GetMinimumRotation();
    const float most = rotateInteractable->GetMaximumRotation();
    const float target = rotateInteractable->GetTargetRotation();

    float progress = InverseLerpAngle(least, most, angle);
    // Lets the target count as the end of the range when it is at least as near to the maximum as
    // to the minimum. With a range of 0..90 and a target of 60, angle 60 is 0.67 of the range but
    // 1 of the way to the target, and the larger wins. A target of 20 would be ignored.
    if (targetRotationCountsAsMax && !Approximately(target, least) &&
        std::abs(target - most) <= std::abs(target - least)) {
        progress = std::max(progress, InverseLerpAngle(least, target, angle));
    }
    // The order is deliberate: progress 0, at the minimum, gives `maxScale`, and progress 1 gives
    // `baseScale`.
    targetToScale->SetLocalScale(Lerp(maxScale, baseScale, progress));
}

}  // namespace Brackwood
