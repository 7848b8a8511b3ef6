/*
 * Swings a head by a chain of tweens, where the end of one swing starts the next, shorter one,
 * until the duration reaches the threshold and the completion event is raised.
 */
#include "presentation/tweens/creepy_head_tween.h"

#include "engine/scene/type.h"

namespace Brackwood {

void CreepyHeadTween::Describe(Type<CreepyHeadTween>& type) {
    using Self = CreepyHeadTween;
    type.Required("headTransform", &Self::headTransform)
        .Field("startDuration", &Self::startDuration)
        .Field("durationMultiplier", &Self::durationMultiplier)
        .Field("stopThreshold", &Self::stopThreshold)
        .Field("swingAngle", &Self::swingAngle)
        .Field("playOnStart", &Self::playOnStart)
        .Bindable("onTweenComplete", &Self::onTweenComplete)
        .Operation("StartTween", &Self::StartTween);
}

void CreepyHeadTween::OnStart() {
    if (playOnStart) StartTween();
}

void CreepyHeadTween::StartTween() {
    // Ends a chain still under way, so that a restart does not leave two of them turning the same
    // head.
    swing.Kill();
    currentDuration = startDuration;
    Swing();
}

// With the defaults the swings last 1.4, 0.98, 0.69, 0.48, 0.34, 0.24 and 0.16 seconds, then the
// event follows. The test precedes the shortening, so the last swing may be below the threshold. A
// start at or below it raises the event without a swing. The multiplier must be under 1 for the
// chain to end.
void CreepyHeadTween::Swing() {
    if (currentDuration <= stopThreshold) return onTweenComplete.Raise();
    currentDuration *= durationMultiplier;
    // DeltaAngle makes the angle signed: 350 counts as -10, so the head goes to the positive side
    // next.
    const float angle = DeltaAngle(0, headTransform->LocalEulerAngles().z) >= 0 ? -swingAngle : swingAngle;
    swing = Tweens::LocalRotate(headTransform, {0, 0, angle}, currentDuration)
                .SetEase(Ease::Linear)
                .OnComplete(this, &CreepyHeadTween::Swing);
}

}  // namespace Brackwood
