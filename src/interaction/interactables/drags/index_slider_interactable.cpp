/*
 * Slides an object along a rail with evenly spaced stops. The pointer's travel moves lerpValue,
 * currentValue chases it in each update, and the object is shown at currentValue, while
 * CurrentIndex is the stop nearest to lerpValue. A hold may stretch lerpValue past the ends by
 * kStretch; the release clamps it and puts it on a stop, and later updates glide there.
 */
#include "interaction/interactables/drags/index_slider_interactable.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

constexpr float kStretch = 0.1f;
constexpr float kNearLimit = 0.02f;
constexpr float kVolumePerStep = 5;
constexpr float kLoudest = 0.7f;
constexpr double kTapSeconds = 0.2;

}  // namespace

void IndexSliderInteractable::Describe(Type<IndexSliderInteractable>& type) {
    using Self = IndexSliderInteractable;
    type.Base<RailDrag>()
        .Field("options", &Self::options)
        .Field("updateOnChange", &Self::updateOnChange)
        .Field("moveWhenTap", &Self::moveWhenTap)
        .Field("extendRange", &Self::extendRange)
        .Field("loopSound", &Self::loopSound)
        .Field("clickWhenHittingLimit", &Self::clickWhenHittingLimit)
        .Field("blockSoundEvent", &Self::blockSoundEvent)
        .Operation("SetIndex", &Self::SetIndex);
}

std::string IndexSliderInteractable::FindFault() const {
    return options < Detents::kLeast ? "options must be 2 or more" : "";
}

void IndexSliderInteractable::OnStart() {
    RailDrag::OnStart();
    for (const auto& component : Owner()->Components()) {
        // The slot is myAudio until that is filled, then myOtherAudio. Other components cast to
        // null and leave it empty, and a third source is ignored.
        Ref<AudioSource>& free = myAudio ? myOtherAudio : myAudio;
        if (!free) free = dynamic_cast<AudioSource*>(component.get());
    }
}

void IndexSliderInteractable::SetIndex(int index) {
    CurrentIndex = index;
    // Moves the target alone, so currentValue glides after it. With 6 options, index 2 gives 0.4,
    // from which the next update finds index 2 again and reports no change.
    lerpValue = GetDetents().ValueOf(index);
}

void IndexSliderInteractable::Interact(Vec2 position) {
    startIndex = CurrentIndex;
    timeSinceTap = Time::Now();
    // Set even when the slider is locked, so that the loop sound still starts and the limit is
    // still checked.
    isInteracting = true;
    if (canBeInteractedWith) RailDrag::Interact(position);
    if (!myAudio || !loopSound) return;
    myAudio->loop = true;
    loopSound->Play(myAudio, 0);
}

void IndexSliderInteractable::OnUpdate() {
    RailDrag::OnUpdate();
    if (IsFinished) return;
    if (IsInteracting && canBeInteractedWith) {
        const Vec2 travel = InputProcessor::instance->GetDeltaPosition();
        Log::Info("({}, {})", travel.x, travel.y);
        AddTravel(-kStretch, 1 + kStretch);
    }
    // A step of 0.1 gives volume 0.5, and from 0.14 on it stays at 0.7.
    if (myAudio) myAudio->volume = std::min(std::abs(CatchUpStep() * kVolumePerStep), kLoudest);
    currentValue += CatchUpStep();

    // The new index is stored before the event is raised, so a handler reads the new one.
    const int lastIndex = std::exchange(CurrentIndex, GetDetents().Nearest(lerpValue));
    if (CurrentIndex != lastIndex && updateOnChange) onInteractableComplete.Raise(false, this);
    if (clickWhenHittingLimit && isInteracting) ClickAtLimit();
    ShowValue();
}

void IndexSliderInteractable::ClickAtLimit() {
    const bool atStart = lerpValue == 0 && currentValue > 0 && currentValue < kNearLimit;
    const bool atEnd = lerpValue == 1 && currentValue > 1 - kNearLimit && currentValue < 1;
    // Keeps the last answer, so the sound plays on entering the zone near a limit and not in every
    // frame spent there.
    if (!std::exchange(hastHitLimit, atStart || atEnd) && hastHitLimit) PlayIfSet(blockSoundEvent, myOtherAudio);
}

void IndexSliderInteractable::ShowValue() const {
    const float beyond = currentValue - Clamp01(currentValue);
    // The rail holds the object at its end, and the excess becomes a vertical shift. At 1.05 the
    // excess is half of kStretch, so the object sits half of extendRange lower; before the start
    // it rises instead.
    Owner()->SetLocalPosition(GetRail().At(currentValue) - Vec3(0, extendRange * beyond / kStretch, 0));
}

void IndexSliderInteractable::StopInteraction(Vec2 position) {
    RailDrag::StopInteraction(position);
    isInteracting = false;
    int index = GetDetents().Nearest(Clamp01(lerpValue));
    // A quick press that ends on its first stop counts as a tap. With 6 options, a tap on stop 5
    // wraps round to 0.
    if (moveWhenTap && index == startIndex && Time::Now() - timeSinceTap < kTapSeconds) index = (index + 1) % options;
    SetIndex(index);
    // Raised on release even if the index is unchanged or updateOnChange is off.
    onInteractableComplete.Raise(false, this);
}

}  // namespace Brackwood
