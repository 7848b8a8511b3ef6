#pragma once

#include "interaction/interactables/drag_interactable.h"

namespace Brackwood {

/// The base of the drags that are turned by circling the finger round them. Angles are degrees.
class TurnDrag : public DragInteractable {
public:
    static void Describe(Type<TurnDrag>& type);

    float GetCurrentRotation() const { return currentAngle; }
    void SetGoalAngle(float angle) { goalAngle = angle; }
    void SetCurrentAngle(float angle) { currentAngle = angle; }
    void SetSpeedMultiplier(float multiplier);

    bool rotationIsInverted = false;
    /// Round and round, with no limits and no target.
    bool freeRotation = false;
    float nonFreeMaxStepPerFrame = 5;
    float freeMoveDegPerSec = 240;
    float freeLerpSpeed = 30;
    /// Nearer to its goal than this, a free turn eases in.
    float freeDeltaThreshold = 10;
    float speedMultiplier = 1;

    float goalAngle = 0;
    float currentAngle = 0;

protected:
    /// Describes the speeds too, for the kinds whose tuning is open to scenes.
    template <class Kind>
    static void DescribeTuning(Type<Kind>& type) {
        type.Field("nonFreeMaxStepPerFrame", &TurnDrag::nonFreeMaxStepPerFrame)
            .Field("freeMoveDegPerSec", &TurnDrag::freeMoveDegPerSec)
            .Field("freeLerpSpeed", &TurnDrag::freeLerpSpeed)
            .Field("freeDeltaThreshold", &TurnDrag::freeDeltaThreshold)
            .Field("speedMultiplier", &TurnDrag::speedMultiplier)
            .Operation("SetSpeedMultiplier", &TurnDrag::SetSpeedMultiplier);
    }

    float AngleOf(Vec2 direction) const;
    /// Of the finger round the object's screen point, shifted by `pivotPixels`.
    float PointerAngle(Vec2 pivotPixels) const;
    /// From the second frame of a hold on.
    bool IsSteered() const { return IsInteracting && dragLastPosition != Vec2(0); }
    void AimAt(float angle);
    void StepTowardsGoal();
    /// The limits may come in either order, and do not bind a free turn.
    void KeepBetween(float limit, float otherLimit);
    /// Does not wrap: 359 is far from 0.
    bool IsNear(float target, float tolerance) const;
    void TurnAbout(Vec3 axis) const;

    float rotationOnStartInteraction = 0;
};

}  // namespace Brackwood
