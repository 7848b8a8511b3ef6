/*
 * Holds the angle arithmetic shared by the turning drags. A derived kind measures the finger's
 * angle, passes it to `AimAt`, and then calls `StepTowardsGoal`, `KeepBetween` and a display step
 * in that order. Limited turns count whole turns, while free ones wrap within 0..360.
 */
#include "interaction/interactables/drags/turn_drag.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {
namespace {

constexpr float kLeastSpeedMultiplier = 0.01f;

}  // namespace

void TurnDrag::Describe(Type<TurnDrag>& type) {
    using Self = TurnDrag;
    type.Base<DragInteractable>()
        .Field("rotationIsInverted", &Self::rotationIsInverted)
        .Field("freeRotation", &Self::freeRotation)
        .Operation("SetGoalAngle", &Self::SetGoalAngle)
        .Operation("SetCurrentAngle", &Self::SetCurrentAngle);
}

void TurnDrag::SetSpeedMultiplier(float multiplier) {
    // Zero and negative multipliers become 0.01, so a turn set through here can neither stall nor
    // run away from its goal.
    speedMultiplier = std::max(multiplier, kLeastSpeedMultiplier);
}

float TurnDrag::AngleOf(Vec2 direction) const {
    return glm::degrees(std::atan2(direction.y, direction.x)) * (rotationIsInverted ? -1.f : 1.f);
}

float TurnDrag::PointerAngle(Vec2 pivotPixels) const {
    const Vec2 centre = Vec2(Camera::Main()->WorldToScreen(Owner()->Position())) + pivotPixels;
    return AngleOf(InputProcessor::instance->GetPointerPosition() - centre);
}

void TurnDrag::AimAt(float angle) {
    const float lastGoalAngle = std::exchange(goalAngle, angle);
    // The finger's angle jumps by a whole turn on the left; the goal must not.
    if (!freeRotation && std::abs(lastGoalAngle - goalAngle) > 180) {
        // Adds the whole turns that bring the new angle nearest to the last goal. From 170 to -170
        // the difference is 340, which rounds to one turn, so the goal becomes 190.
        goalAngle += static_cast<float>(RoundToEven((lastGoalAngle - goalAngle) / 360)) * 360;
    }
}

void TurnDrag::StepTowardsGoal() {
    if (!freeRotation) {
        // Counted per frame and not per second: at the default 5 degrees, 60 frames turn it by up
        // to 300.
        currentAngle = MoveTowards(currentAngle, goalAngle, nonFreeMaxStepPerFrame * speedMultiplier);
        return;
    }
    const float way = DeltaAngle(currentAngle, goalAngle);
    const float seconds = Time::Delta() * speedMultiplier;
    // Far away it turns at a steady speed: 240 a second is 4 degrees in a sixtieth. Close by it
    // covers a share of the rest, 30 / 60 = half. The clamp keeps a long frame from overshooting.
    const float step = std::abs(way) > freeDeltaThreshold ? MoveTowards(0, way, freeMoveDegPerSec * seconds)
                                                          : way * Clamp01(freeLerpSpeed * seconds);
    currentAngle = Repeat(currentAngle + step, 360);
}

void TurnDrag::KeepBetween(float limit, float otherLimit) {
    // `std::clamp` is undefined when its low bound is above its high one, hence the sorting.
    if (!freeRotation)
        currentAngle = std::clamp(currentAngle, std::min(limit, otherLimit), std::max(limit, otherLimit));
}

bool TurnDrag::IsNear(float target, float tolerance) const {
    // Adding 360 lets -10 and 350 match, as long as neither angle is below -360.
    return !freeRotation && std::abs(std::fmod(currentAngle + 360, 360.f) - std::fmod(target + 360, 360.f)) < tolerance;
}

void TurnDrag::TurnAbout(Vec3 axis) const {
    // A zero axis cannot be normalised, so it gives no rotation at all.
    const bool hasAxis = axis != Vec3(0);
    Owner()->SetLocalRotation(hasAxis ? glm::angleAxis(glm::radians(currentAngle), glm::normalize(axis))
                                      : FromEuler({}));
}

}  // namespace Brackwood
