#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/scene/assets.h"

namespace Brackwood {

class SettingsMap;

/// The player's settings while the game runs; the game's is the asset "GameSettings". A change of quality is written
/// at once, and everything else only by `SaveNow`.
class GameSettings : public Asset {
public:
    enum class GraphicsQuality { Low, High };
    friend constexpr const char* EnumNames(GraphicsQuality) { return "Low High"; }

    using FloatEvent = Event<float>;
    using BoolEvent = Event<bool>;
    using IntEvent = Event<int>;
    using StringEvent = Event<std::string>;

    static constexpr const char* GraphicsQualitySettingKey = "GraphicsQuality";

    static void Describe(Type<GameSettings>& type);

    float MasterVolume() const { return masterVolume; }
    float MusicVolume() const { return musicVolume; }
    float SfxVolume() const { return sfxVolume; }
    float VoicesVolume() const { return voicesVolume; }
    bool Fullscreen() const { return fullscreen; }
    GraphicsQuality CurrentGraphicsQuality() const { return graphicsQuality; }
    /// As it was stored or set. One that was read from the file has not been handed to the localisation.
    const std::string& Language() const { return language; }

    void SetMasterVolume(float value);
    void SetMusicVolume(float value);
    void SetSfxVolume(float value);
    void SetVoicesVolume(float value);
    void SetFullscreen(bool value);
    void ToggleFullscreen();
    void SetGraphicsQuality(int qualityIndex);
    void ToggleGraphicsQuality();
    /// Switches the game's language too, when there is one of this name.
    void SetLanguage(const std::string& languageCode);

    /// On the first start, chooses a quality that suits the device and stores it.
    void ApplyMobileFocusedGraphicsDefaultOnStartup();
    void SaveNow();
    void ResetToDefaults();
    void ApplyRuntimeSettings();
    void ApplyGraphicsQuality() const;
    /// Hands the stored language to the localisation, if it has one of that name.
    void ApplyLanguage() const;
    void LoadFromSerializer();

    Event<> onAnyChanged;
    FloatEvent onMasterVolumeChanged;
    FloatEvent onMusicVolumeChanged;
    FloatEvent onSfxVolumeChanged;
    FloatEvent onVoicesVolumeChanged;
    BoolEvent onFullscreenChanged;
    IntEvent onGraphicsQualityChanged;
    StringEvent onLanguageChanged;

    float defaultMasterVolume = 1;
    float defaultMusicVolume = 1;
    float defaultSfxVolume = 1;
    float defaultVoicesVolume = 1;
    bool defaultFullscreen = true;
    GraphicsQuality defaultGraphicsQuality = GraphicsQuality::High;
    std::string defaultLanguage = "en";
    bool loadOnEnable = true;
    bool logPersistence = false;

private:
    void OnLoaded() override;

    void TakeDefaults();
    void TakeStored(const SettingsMap& stored);
    void RaiseAll();
    void SetVolume(float& volume, float value, const FloatEvent& changed);
    void SetGraphicsQualityInternal(int qualityIndex, bool userSelected);
    void StoreGraphicsQuality() const;
    void ApplyDisplayMode() const;
    std::string Summary() const;

    float masterVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    float voicesVolume = 1;
    bool fullscreen = true;
    GraphicsQuality graphicsQuality = GraphicsQuality::High;
    std::string language = "en";
};

}  // namespace Brackwood
