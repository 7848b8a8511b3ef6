/*
 * Scales its object between two multiples of its base scale in an endless back-and-forth tween.
 * The base is read once at creation and everything else is computed from it, so repeated starts
 * and stops don't let the size creep. The setters store new values and can restart the pulse to
 * apply them.
 */
#include "presentation/tweens/pulse_scale_loop.h"

#include "engine/scene/type.h"

namespace Brackwood {
namespace {

// Keeps a zero or negative duration from giving the endless loop no length.
constexpr float kShortestPulse = 0.01f;

}  // namespace

void PulseScaleLoop::Describe(Type<PulseScaleLoop>& type) {
    using Self = PulseScaleLoop;
    type.Field("minScale", &Self::minScale)
        .Field("maxScale", &Self::maxScale)
        .Field("duration", &Self::duration)
        .Field("ease", &Self::ease)
        .Field("useUnscaledTime", &Self::useUnscaledTime)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("restoreBaseScaleOnStop", &Self::restoreBaseScaleOnStop)
        .Operation("StartPulse", &Self::StartPulse)
        .Operation("StopPulse", &Self::StopPulse)
        .Operation("SetRange", &Self::SetRange)
        .Operation("SetDuration", &Self::SetDuration);
}

void PulseScaleLoop::OnCreate() {
    baseScale = Owner()->LocalScale();
}

void PulseScaleLoop::OnEnable() {
    if (playOnEnable) StartPulse();
}

void PulseScaleLoop::OnDisable() {
    StopPulse(restoreBaseScaleOnStop);
}

void PulseScaleLoop::StartPulse() {
    StopPulse(false);
    const float low = std::max(minScale, 0.f);
    // The upper limit is never below the lower: a range of 1.2 to 1 becomes 1.2 to 1.2, and the
    // object holds still at that size.
    const float high = std::max(maxScale, low);
    // The yoyo swings between the scale at its start and its goal, so the object is put at the low
    // end first.
    Owner()->SetLocalScale(baseScale * low);
    pulseTween = Tweens::Scale(Owner(), baseScale * high, std::max(duration, kShortestPulse))
                     .SetEase(ease)
                     .SetLoops(kEndless, LoopType::Yoyo)
                     .SetRealTime(useUnscaledTime);
}

void PulseScaleLoop::StopPulse(bool resetScale) {
    pulseTween.Kill();
    if (resetScale) Owner()->SetLocalScale(baseScale);
}

void PulseScaleLoop::SetRange(float newMin, float newMax, bool restart) {
    minScale = newMin;
    maxScale = newMax;
    // Without a restart, a running pulse keeps the old range until the next StartPulse. With one,
    // a pulse also begins if none was running.
    if (restart && IsActiveAndEnabled()) StartPulse();
}

void PulseScaleLoop::SetDuration(float newDuration, bool restart) {
    duration = newDuration;
    if (restart && IsActiveAndEnabled()) StartPulse();
}

}  // namespace Brackwood
