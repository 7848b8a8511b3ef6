#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Brackwood {

class AudioMixer;
class GameSettings;

/// Turns the player's four volumes into levels of the mix.
class AudioMixerSettingsApplier : public Component {
public:
    static void Describe(Type<AudioMixerSettingsApplier>& type);

    void SetVolume(const std::string& parameter, float normalized);
    void ApplyCurrentValues();

    /// Silences the sound effects, and gives the level to hand back to `EndTemporarySfxMute`.
    std::optional<float> TryBeginTemporarySfxMute();
    void EndTemporarySfxMute(float previousDb);

    Ref<GameSettings> settings;
    Ref<AudioMixer> mixer;
    std::string masterVolumeParameter = "MasterVolume";
    std::string musicVolumeParameter = "MusicVolume";
    std::string sfxVolumeParameter = "SfxVolume";
    std::string voicesVolumeParameter = "VoicesVolume";
    float minDb = -80;
    float maxDb = 0;
    /// A volume at or below this is silent.
    float zeroThreshold = 0.0001f;
    /// The exponent from a volume to its share of the range in decibels.
    float sliderCurve = 0.35f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void HandleMasterChanged(float value) { SetVolume(masterVolumeParameter, value); }
    void HandleMusicChanged(float value) { SetVolume(musicVolumeParameter, value); }
    void HandleSfxChanged(float value) { SetVolume(sfxVolumeParameter, value); }
    void HandleVoicesChanged(float value) { SetVolume(voicesVolumeParameter, value); }
    bool CanSet(const std::string& parameter) const;
};

}  // namespace Brackwood
