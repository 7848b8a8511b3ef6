/*
 * Turns a dial with the pointer and brings it to a quarter turn once released. Interact stores the
 * angle between pointer and dial, and OnUpdate aims at the pointer less that angle.
 * StopInteraction chooses the index and goal and sets isSettlingToTarget; later updates turn the
 * dial until Settle finds it close enough, puts it exactly on the goal and reports it.
 */
#include "interaction/interactables/drags/peekhole_rotate_interactable.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

constexpr float kDegreesPerSecond = 500;
constexpr float kQuarter = 90;
constexpr int kQuarters = 4;
// The turn within one frame that gives volume 1, so 5 degrees give 0.5.
constexpr float kDegreesAtFullVolume = 10;

}  // namespace

void PeekholeRotateInteractable::Describe(Type<PeekholeRotateInteractable>& type) {
    using Self = PeekholeRotateInteractable;
    type.Base<TurnDrag>()
        .Required("rotationAxis", &Self::rotationAxis)
        .Field("startIndex", &Self::startIndex)
        .Field("speed", &Self::freeMoveDegPerSec)
        .Field("settleAngleThresholdDegrees", &Self::settleAngleThresholdDegrees)
        .Field("myAudio", &Self::myAudio)
        .Field("snapSound", &Self::snapSound)
        .Bindable("RotationSettled", &Self::RotationSettled)
        .Bindable("RotationUpdated", &Self::RotationUpdated);
}

PeekholeRotateInteractable::PeekholeRotateInteractable() {
    // The member belongs to the base, so it cannot go in this class's initialiser list. Describe
    // offers it as "speed".
    freeMoveDegPerSec = kDegreesPerSecond;
}

void PeekholeRotateInteractable::OnStart() {
    TurnDrag::OnStart();
    // The dot product picks the angle about the axis: with (0, 0, 1) and a z of -90 it is -90,
    // which Repeat turns into 270.
    goalAngle = currentAngle = Repeat(glm::dot(Owner()->LocalEulerAngles(), rotationAxis), 360);
    TurnAbout(rotationAxis);
    currentIndex = startIndex;
}

void PeekholeRotateInteractable::Interact(Vec2 position) {
    TurnDrag::Interact(position);
    // Without this offset the dial would jump to the pointer when pressed.
    rotationOnStartInteraction = PointerAngle({}) - currentAngle;
}

void PeekholeRotateInteractable::OnUpdate() {
    TurnDrag::OnUpdate();
    if (IsFinished) return;
    const float before = currentAngle;
    if (IsSteered()) AimAt(PointerAngle({}) - rotationOnStartInteraction);
    StepTowardsGoal();
    TurnAbout(rotationAxis);
    if (isSettlingToTarget && !IsInteracting) Settle();

    RotationUpdated.Raise(this, std::abs(currentAngle - before));
    // Only while it is held: after that the source plays the snap, which would be silent on a dial let go exactly
    // on a quarter turn.
    if (myAudio && IsInteracting) myAudio->volume = std::abs(lastCurrentAngle - currentAngle) / kDegreesAtFullVolume;
    lastCurrentAngle = currentAngle;
}

void PeekholeRotateInteractable::Settle() {
    // DeltaAngle compares directions, so a goal of -180 counts as reached at 180.
    if (std::abs(DeltaAngle(currentAngle, goalAngle)) > settleAngleThresholdDegrees) return;
    // The goal too, or a dial that is not free would wind back by a whole turn.
    goalAngle = currentAngle = Repeat(goalAngle, 360);
    TurnAbout(rotationAxis);
    // Cleared before the events, so that each release is reported as settled once.
    isSettlingToTarget = false;
    RotationSettled.Raise(this);
    CompleteInteractable(false, this);
}

void PeekholeRotateInteractable::StopInteraction(Vec2 position) {
    if (myAudio) myAudio->Stop();
    if (myAudio && snapSound) {
        myAudio->loop = false;
        snapSound->Play(myAudio, 0);
    }
    // With startIndex 3 and the dial at 180, 3 + 2 wraps to index 1. The goal below is then (1 -
    // 3) * 90 = -180, the same direction as 180.
    currentIndex = (startIndex + RoundToEven(Owner()->LocalEulerAngles().z / kQuarter)) % kQuarters;
    TurnDrag::StopInteraction(position);
    isSettlingToTarget = true;
    goalAngle = static_cast<float>(currentIndex - startIndex) * kQuarter;
}

}  // namespace Brackwood
