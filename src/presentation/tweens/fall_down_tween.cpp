/*
 * Lifts objects and lets them bounce back to where they stood. PlayFall drops either the marked
 * parts, with random heights and durations, or the whole object, and Complete raises the event at
 * the end. The isAnimating flag spans that time and keeps falls from overlapping.
 */
#include "presentation/tweens/fall_down_tween.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "presentation/audio/audio_event.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr float kWholeFallSeconds = 0.7f;

// Takes the current position as the resting place: from y = 1 with height 0.6, the object jumps to
// 1.6 and falls back to 1. Called in mid-fall, it would take a height in the air for the rest.
Tween Drop(const Ref<SceneObject>& object, float height, float seconds) {
    const Vec3 rest = object->Position();
    object->SetPosition(rest + Vec3(0, height, 0));
    return Tweens::MoveY(object, rest.y, seconds).SetEase(Ease::OutBounce);
}

}  // namespace

void FallDownTween::Describe(Type<FallDownTween>& type) {
    using Self = FallDownTween;
    type.Field("fallHeight", &Self::fallHeight)
        .Field("randomExtraHeight", &Self::randomExtraHeight)
        .Field("randomDurationRange", &Self::randomDurationRange)
        .Field("bounceSounds", &Self::bounceSounds)
        .Field("playOnStart", &Self::playOnStart)
        .Field("playOnEnable", &Self::playOnEnable)
        .Bindable("onFallComplete", &Self::onFallComplete)
        .Operation("PlayFall", &Self::PlayFall)
        .Operation("PlayFallCompleteInstant", &Self::PlayFallCompleteInstant);
}

void FallDownTween::OnEnable() {
    if (playOnEnable) PlayFall();
}

void FallDownTween::OnStart() {
    if (playOnStart) PlayFall();
}

void FallDownTween::PlayFall() {
    if (TweenAction::ShouldCompleteInstantOnAutoplay()) return PlayFallCompleteInstant();
    // Also covers a component set to play both on enable and on start: the second call is ignored
    // while the first fall runs.
    if (isAnimating) return;
    isAnimating = true;

    const auto parts = Owner()->GetComponentsInChildren<FallPartTween>();
    for (const auto& part : parts) {
        const float seconds = Random::Range(randomDurationRange);
        Drop(part->Owner(), fallHeight + Random::Range(randomExtraHeight), seconds);
    }
    if (parts.empty()) {
        Drop(Owner(), fallHeight, kWholeFallSeconds).OnComplete(this, &FallDownTween::Complete);
    } else {
        // Waits for the longest duration a part can draw, so one event serves all parts.
        Tweens::DelayedCall(this, randomDurationRange.y, [this] { Complete(); }).SetRealTime();
    }
    PlayAnyOnce(bounceSounds);
}

void FallDownTween::PlayFallCompleteInstant() {
    // During a fall this stays silent, since the running fall raises the event itself.
    if (!isAnimating) onFallComplete.Raise();
}

void FallDownTween::Complete() {
    // Cleared before the event, so that a listener can start the next fall at once.
    isAnimating = false;
    onFallComplete.Raise();
}

}  // namespace Brackwood
