/*
 * Turns normalised volume settings into decibel levels on the named parameters of a mixer.
 * Enabling subscribes to the four change events and pushes the current values through the same
 * handlers, and the start pushes them once more. The temporary mute writes its levels straight to
 * the mixer, past the threshold and the curve, and its caller keeps the old level until the mute
 * ends.
 */
#include "presentation/audio/audio_mixer_settings_applier.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "menus/game_settings.h"

namespace Brackwood {

void AudioMixerSettingsApplier::Describe(Type<AudioMixerSettingsApplier>& type) {
    using Self = AudioMixerSettingsApplier;
    type.Field("settings", &Self::settings)
        .Field("mixer", &Self::mixer)
        .Field("masterVolumeParameter", &Self::masterVolumeParameter)
        .Field("musicVolumeParameter", &Self::musicVolumeParameter)
        .Field("sfxVolumeParameter", &Self::sfxVolumeParameter)
        .Field("voicesVolumeParameter", &Self::voicesVolumeParameter)
        .Field("minDb", &Self::minDb)
        .Field("maxDb", &Self::maxDb)
        .Field("zeroThreshold", &Self::zeroThreshold)
        .Field("sliderCurve", &Self::sliderCurve)
        .Operation("SetVolume", &Self::SetVolume)
        .Operation("ApplyCurrentValues", &Self::ApplyCurrentValues);
}

void AudioMixerSettingsApplier::OnEnable() {
    using Self = AudioMixerSettingsApplier;
    if (!settings || !mixer) return;
    settings->onMasterVolumeChanged.Add(this, &Self::HandleMasterChanged);
    settings->onMusicVolumeChanged.Add(this, &Self::HandleMusicChanged);
    settings->onSfxVolumeChanged.Add(this, &Self::HandleSfxChanged);
    settings->onVoicesVolumeChanged.Add(this, &Self::HandleVoicesChanged);
    // The events tell only of later changes, so the values that hold now are pushed by hand.
    ApplyCurrentValues();
}

void AudioMixerSettingsApplier::OnStart() {
    ApplyCurrentValues();
}

void AudioMixerSettingsApplier::OnDisable() {
    // Only the settings matter here, since the subscriptions live there; the mixer may have been
    // cleared in the meantime.
    if (!settings) return;
    settings->onMasterVolumeChanged.RemoveAll(this);
    settings->onMusicVolumeChanged.RemoveAll(this);
    settings->onSfxVolumeChanged.RemoveAll(this);
    settings->onVoicesVolumeChanged.RemoveAll(this);
}

void AudioMixerSettingsApplier::ApplyCurrentValues() {
    if (!settings) return;
    HandleMasterChanged(settings->MasterVolume());
    HandleMusicChanged(settings->MusicVolume());
    HandleSfxChanged(settings->SfxVolume());
    HandleVoicesChanged(settings->VoicesVolume());
}

void AudioMixerSettingsApplier::SetVolume(const std::string& parameter, float normalized) {
    if (!CanSet(parameter)) return;
    const float volume = Clamp01(normalized);
    // At or below the threshold the level is exactly `minDb`; above it the curve bends the slider.
    // With -80 and 0 dB as the ends and a curve of 2, a volume of 0.5 gives a share of 0.25 and a
    // level of -60 dB.
    const float share = volume <= zeroThreshold ? 0 : std::pow(volume, sliderCurve);
    mixer->SetLevel(parameter, Lerp(minDb, maxDb, share));
}

// The result is what `EndTemporarySfxMute` needs to restore the level. An empty one means that
// nothing was muted, so there is nothing to end.
std::optional<float> AudioMixerSettingsApplier::TryBeginTemporarySfxMute() {
    if (!CanSet(sfxVolumeParameter)) return {};
    const float previousDb = mixer->Level(sfxVolumeParameter).value_or(minDb);
    mixer->SetLevel(sfxVolumeParameter, minDb);
    return previousDb;
}

// Takes decibels as they were read from the mixer, not a normalised volume.
void AudioMixerSettingsApplier::EndTemporarySfxMute(float previousDb) {
    if (CanSet(sfxVolumeParameter)) mixer->SetLevel(sfxVolumeParameter, previousDb);
}

// Guards each write to the mixer in this class. A blank parameter name therefore switches its
// channel off without an error.
bool AudioMixerSettingsApplier::CanSet(const std::string& parameter) const {
    return mixer && !IsBlank(parameter);
}

}  // namespace Brackwood
