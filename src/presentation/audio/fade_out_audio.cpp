/*
 * Fades a source linearly toward silence in a routine, then stops it; a new fade first ends the
 * running one, so two never write the volume together.
 */
#include "presentation/audio/fade_out_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace Brackwood {

void FadeOutAudio::Describe(Type<FadeOutAudio>& type) {
    using Self = FadeOutAudio;
    type.Field("mySource", &Self::mySource)
        .Operation("FadeOutAudioOverTime", &Self::FadeOutAudioOverTime)
        .Operation("StopFade", &Self::StopFade);
}

void FadeOutAudio::OnStart() {
    if (!mySource) mySource = GetComponent<AudioSource>();
}

void FadeOutAudio::FadeOutAudioOverTime(float fadeOutTime) {
    StopFade();
    fadeOutRoutine = StartRoutine(FadeOut(fadeOutTime));
}

void FadeOutAudio::StopFade() {
    fadeOutRoutine.Stop();
}

Routine FadeOutAudio::FadeOut(float fadeOutTime) {
    const float start = mySource->volume;
    float remaining = fadeOutTime;
    // A time of zero or less skips the loop, and with it the division, and stops the source at
    // once.
    while (remaining > 0) {
        mySource->volume = start * remaining / fadeOutTime;
        remaining -= Time::Delta();
        co_await NextFrame();
    }
    mySource->Stop();
}

}  // namespace Brackwood
