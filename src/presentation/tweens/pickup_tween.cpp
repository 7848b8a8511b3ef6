/*
 * Lifts an item when it is picked up, then raises an event and hides its shadow. PlayPickup moves
 * the marked child parts, each by its own random distance and time, or the whole object if there
 * are none. Either way Complete ends the run, and isAnimating turns away further calls until then.
 */
#include "presentation/tweens/pickup_tween.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

Tween Lift(const Ref<SceneObject>& object, float distance, float seconds) {
    // The goal is worked out from the world height at the moment of the call, and OutBack carries
    // the object a little past it before it settles.
    return Tweens::MoveY(object, object->Position().y + distance, seconds).SetEase(Ease::OutBack);
}

}  // namespace

void PickupTween::Describe(Type<PickupTween>& type) {
    using Self = PickupTween;
    type.Field("moveUpDistance", &Self::moveUpDistance)
        .Field("moveDuration", &Self::moveDuration)
        .Field("partMoveDistance", &Self::partMoveDistance)
        .Field("randomDurationRange", &Self::randomDurationRange)
        .Field("whooshSounds", &Self::whooshSounds)
        .Field("reverseDirection", &Self::reverseDirection)
        .Field("shadowGO", &Self::shadowGO)
        .Bindable("onPickupComplete", &Self::onPickupComplete)
        .Operation("PlayPickup", &Self::PlayPickup);
}

void PickupTween::PlayPickup() {
    if (isAnimating) return;
    isAnimating = true;

    // Reversing turns the lift into a drop: from y 3 with a distance of 0.5, the goal is 2.5
    // instead of 3.5.
    const float sign = reverseDirection ? -1.f : 1.f;
    const auto parts = Owner()->GetComponentsInChildren<PickupPartTween>();
    for (const auto& part : parts) {
        const float seconds = Random::Range(randomDurationRange);
        Lift(part->Owner(), sign * Random::Range(0.f, partMoveDistance), seconds);
    }
    if (parts.empty()) {
        Lift(Owner(), sign * moveUpDistance, moveDuration).OnComplete(this, &PickupTween::Complete);
    } else {
        // One timer serves all parts: it waits for the upper end of the range, the longest time a
        // part can draw.
        Tweens::DelayedCall(this, randomDurationRange.y, [this] { Complete(); }).SetRealTime();
    }
    PlayAnyOnce(whooshSounds);
}

void PickupTween::OnDisable() {
    HideShadow();
}

void PickupTween::Complete() {
    // Cleared before the event, so a listener may start another pickup.
    isAnimating = false;
    onPickupComplete.Raise();
    HideShadow();
}

void PickupTween::HideShadow() const {
    if (shadowGO) shadowGO->SetActive(false);
}

}  // namespace Brackwood
