/*
 * Keeps one source's playback as voices: an optional one for its own clip and a list for the
 * one-shots. The playback methods here create, seek or drop voices, while AudioSystem::Update
 * moves them on and removes those that have ended.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/service.h"
#include "engine/scene/type.h"

namespace Brackwood {

void AudioSource::Describe(Type<AudioSource>& type) {
    using Self = AudioSource;
    type.Field("clip", &Self::clip)
        .Field("volume", &Self::volume)
        .Field("pitch", &Self::pitch)
        .Field("loop", &Self::loop)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("group", &Self::group)
        .Operation("SetClip", &Self::SetClip)
        .Operation("Play", &Self::Play)
        .Operation("PlayOneShot", &Self::PlayOneShot)
        .Operation("Stop", &Self::Stop);
}

void AudioSource::Play() {
    voice.reset();
    // Making a Voice raises clipStarted, so its listeners run before Play returns.
    if (clip && IsActiveAndEnabled()) voice.emplace(clip);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot) {
    if (shot && IsActiveAndEnabled()) oneShots.emplace_back(shot);
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
    // Setting the clip it already has must not restart a sound under way.
    if (newClip == clip) return;
    clip = newClip;
    // A silent source just keeps the new clip for the next Play.
    if (voice) Play();
}

float AudioSource::Position() const {
    return voice ? voice->Position() : 0;
}

void AudioSource::SetPosition(float seconds) {
    if (voice) voice->Seek(seconds);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void PlayClipOnce(Ref<AudioClip> clip, float volume) {
    if (clip) Service<AudioSystem>().PlayDetached(clip, volume);
}

}  // namespace Brackwood
