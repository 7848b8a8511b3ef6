/*
 * Turns the speed of a dragged value into the loudness of a loop. UpdateAudioSource sets a goal
 * from the latest change, and OnUpdate moves the audible volume toward that goal and then lowers
 * it, so the sound dies away unless new changes arrive. StopLoopingAudio only asks for the end;
 * OnUpdate carries it out.
 */
#include "presentation/audio/looping_audio_event_player.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "interaction/interactables/interactable_base.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

constexpr float kFollowRate = 24;

}  // namespace

void LoopingAudioEventPlayer::Describe(Type<LoopingAudioEventPlayer>& type) {
    using Self = LoopingAudioEventPlayer;
    type.Field("myAudioEvent", &Self::myAudioEvent)
        .Field("myAudioSource", &Self::myAudioSource)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("volumeMultiplier", &Self::volumeMultiplier)
        .Field("fadeOutMultiplier", &Self::fadeOutMultiplier)
        .Operation("StartLoopingAudio", &Self::StartLoopingAudio)
        .Operation("StopLoopingAudio", &Self::StopLoopingAudio)
        .Operation("UpdateAudioSource", &Self::UpdateAudioSource);
}

void LoopingAudioEventPlayer::StartLoopingAudio() {
    if (!myAudioSource || !myAudioEvent) return;
    myAudioSource->loop = true;
    myAudioEvent->Play(myAudioSource, fadeDuration);
    isStoppingAudio = false;
    previousValue = kUnset;
    // The volume is zeroed after Play, so the loop begins silent whatever level Play leaves on the
    // source.
    goalVolumeValue = currentVolumeValue = myAudioSource->volume = 0;
}

void LoopingAudioEventPlayer::StopLoopingAudio() {
    if (!myAudioSource || !myAudioEvent) return;
    goalVolumeValue = 0;
    isStoppingAudio = true;
}

void LoopingAudioEventPlayer::UpdateAudioSource(Ref<InteractableBase> /*interactable*/, float lerpValue) {
    // The first value after a start has nothing to be compared with and is only stored. With a
    // multiplier of 10, a change from 0.40 to 0.45 gives a goal of 0.5.
    if (previousValue != kUnset) goalVolumeValue = Clamp01(std::abs(lerpValue - previousValue) * volumeMultiplier);
    previousValue = lerpValue;
}

void LoopingAudioEventPlayer::OnUpdate() {
    if (!myAudioSource) return;
    currentVolumeValue = Lerp(currentVolumeValue, goalVolumeValue, kFollowRate * Time::Delta());
    // Drops to next to nothing, so that only the movement since the last frame is heard.
    goalVolumeValue -= Clamp01(goalVolumeValue - fadeOutMultiplier * Time::Delta());
    myAudioSource->volume = currentVolumeValue;

    if (goalVolumeValue != 0 || !isStoppingAudio) return;
    isStoppingAudio = false;
    myAudioSource->Stop();
}

}  // namespace Brackwood
