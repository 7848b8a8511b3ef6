/*
 * Plays an audio event on request, once the parts it needs, the chance and an optional delay have
 * been dealt with. Starting the sound may also subscribe to the camera manager's view change,
 * whose handler stops the routine and the source and then unsubscribes. The broom component drives
 * the player on its own object from an endless loop.
 */
#include "presentation/audio/audio_event_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

constexpr float kSweepSeconds = 2;

}  // namespace

void AudioEventPlayer::Describe(Type<AudioEventPlayer>& type) {
    using Self = AudioEventPlayer;
    // `PlayInteractionAudio` is overloaded, so the casts choose which version each registered name
    // calls.
    type.Field("myAudioEvent", &Self::myAudioEvent)
        .Field("myAudioSource", &Self::myAudioSource)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("stopOnViewSwitch", &Self::stopOnViewSwitch)
        .Field("chanceToTrigger", &Self::chanceToTrigger)
        .Field("audioDelay", &Self::audioDelay)
        .Operation("PlayInteractionAudio", static_cast<void (Self::*)()>(&Self::PlayInteractionAudio))
        .Operation("PlayInteractionAudioAtVolume", static_cast<void (Self::*)(float)>(&Self::PlayInteractionAudio));
}

void AudioEventPlayer::PlayInteractionAudio() {
    PlayInteractionAudio(AudioEvent::kNoOverride);
}

void AudioEventPlayer::PlayInteractionAudio(float volumeOverride) {
    if (!myAudioSource) myAudioSource = GetComponent<AudioSource>();
    if (!myAudioSource || !myAudioEvent) return;
    // With a chance of 0.3, a draw of 0.5 ends the call here. At exactly 1 no number is drawn and
    // the sound goes ahead.
    if (chanceToTrigger != 1 && Random::Value() > chanceToTrigger) return;

    if (audioDelay > 0) {
        audioRoutine = StartRoutine(PlayLater());
        return;
    }
    myAudioEvent->PlayVolume(myAudioSource, fadeDuration, volumeOverride);
    WatchView();
}

Routine AudioEventPlayer::PlayLater() {
    co_await Seconds(audioDelay);
    myAudioEvent->Play(myAudioSource, fadeDuration);
    WatchView();
}

void AudioEventPlayer::WatchView() {
    if (!stopOnViewSwitch || !CameraManager2D::instance) return;
    auto& viewChanged = CameraManager2D::instance->onViewChanged;
    // Removing before adding keeps a single subscription, however many sounds start before the
    // view changes.
    viewChanged.Remove(this, &AudioEventPlayer::ChangedView);
    viewChanged.Add(this, &AudioEventPlayer::ChangedView);
}

void AudioEventPlayer::ChangedView() {
    audioRoutine.Stop();
    if (myAudioSource) myAudioSource->Stop();
    CameraManager2D::instance->onViewChanged.Remove(this, &AudioEventPlayer::ChangedView);
}

void BroomAudioPlayer::Describe(Type<BroomAudioPlayer>&) {}

void BroomAudioPlayer::OnStart() {
    // The loop uses the player without testing it, so the object must carry an `AudioEventPlayer`.
    myAudioPlayer = GetComponent<AudioEventPlayer>();
    StartRoutine(Sweep());
}

Routine BroomAudioPlayer::Sweep() {
    while (true) {
        // Each pass is a full request, so the player's chance and delay apply afresh every time.
        myAudioPlayer->PlayInteractionAudio();
        co_await Seconds(kSweepSeconds);
    }
}

}  // namespace Brackwood
