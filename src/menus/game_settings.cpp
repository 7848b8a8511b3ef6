/*
 * Holds the player's settings in memory and carries them between the stored file, the screen, the
 * localisation and the listeners. Loading takes the defaults, lays the stored values over them,
 * applies quality and display mode, and then raises the events. A setter compares first, and only
 * a real change is kept, applied where there is something to apply, and announced by its own event
 * and then by onAnyChanged. Stored values may have another type than expected, so the Read
 * functions convert what they can and otherwise keep a fallback.
 */
#include "menus/game_settings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

using Stored = std::optional<SettingValue>;

struct QualityPreset {
    const char* name;
    int level;
    int framesPerSecond;
};

constexpr PixelSize kSmallestWindow{640, 360};
constexpr int kLowEndMegabytes = 4096;

QualityPreset PresetOf(GameSettings::GraphicsQuality quality) {
    return quality == GameSettings::GraphicsQuality::High ? QualityPreset{"High", 2, 60} : QualityPreset{"Low", 1, 30};
}

// Whatever is above 0 is High, so 1 and 7 both give High, while 0 and -3 give Low. The double lets
// a stored number of any size be compared without a narrowing cast.
GameSettings::GraphicsQuality QualityAt(double index) {
    return index > 0 ? GameSettings::GraphicsQuality::High : GameSettings::GraphicsQuality::Low;
}

// Null both for a missing setting and for one of another type, so a reader can try one type after
// another.
template <class V>
const V* As(const Stored& stored) {
    return stored ? std::get_if<V>(&*stored) : nullptr;
}

// The whole trimmed text has to be the number: " 80 " gives 80, but "80%" gives nothing. An empty
// text, a number out of range and NaN give nothing either.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || std::isnan(number)) return {};
    return number;
}

// A whole number is a percentage, so 80 becomes 0.8, while a fraction or a text is taken as it
// stands, so "0.8" is 0.8 too. The result is clamped: 150 becomes 1.5 and then 1. A text that is
// no number leaves the fallback.
float ReadVolume(const Stored& stored, float fallback) {
    double volume = fallback;
    if (const auto* fraction = As<double>(stored)) volume = *fraction;
    if (const auto* percentage = As<std::int64_t>(stored)) volume = static_cast<double>(*percentage) / 100;
    if (const auto* text = As<std::string>(stored)) volume = ParseNumber<double>(*text).value_or(volume);
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

// Takes a flag, a whole number that is 0 or not, or the words true and false in any case.
// Everything else, such as the text "1" or a fraction, gives the fallback.
bool ReadBool(const Stored& stored, bool fallback) {
    if (const auto* flag = As<bool>(stored)) return *flag;
    if (const auto* whole = As<std::int64_t>(stored)) return *whole != 0;
    const auto* text = As<std::string>(stored);
    if (text && EqualsIgnoringCase(Trimmed(*text), "true")) return true;
    if (text && EqualsIgnoringCase(Trimmed(*text), "false")) return false;
    return fallback;
}

/// A double, since what is stored may not fit an int.
double ReadWhole(const Stored& stored, int fallback) {
    if (const auto* whole = As<std::int64_t>(stored)) return static_cast<double>(*whole);
    // In the default rounding mode halves go to the even neighbour, so 0.5 becomes 0 and 1.5
    // becomes 2.
    if (const auto* fraction = As<double>(stored)) return std::nearbyint(*fraction);
    // Parsed as an int, so "1" is accepted, but "1.5" is not used up to its end and gives the
    // fallback.
    if (const auto* text = As<std::string>(stored)) return ParseNumber<int>(*text).value_or(fallback);
    return fallback;
}

// Whichever type was stored is written out as text, so a whole number 5 becomes "5". Only a
// missing setting gives the fallback; a stored empty text stays empty.
std::string ReadText(const Stored& stored, const std::string& fallback) {
    return stored ? std::visit([](const auto& value) { return fmt::to_string(value); }, *stored) : fallback;
}

/// Keeps 0.1 from being written as 0.10000000149011612.
double Widen(float value) {
    // The float is printed with the fewest digits that identify it, such as "0.1", and those
    // digits are read again as a double.
    return ParseNumber<double>(fmt::to_string(value)).value_or(value);
}

}  // namespace

void GameSettings::Describe(Type<GameSettings>& type) {
    using Self = GameSettings;
    type.Field("defaultMasterVolume", &Self::defaultMasterVolume)
        .Field("defaultMusicVolume", &Self::defaultMusicVolume)
        .Field("defaultSfxVolume", &Self::defaultSfxVolume)
        .Field("defaultVoicesVolume", &Self::defaultVoicesVolume)
        .Field("defaultFullscreen", &Self::defaultFullscreen)
        .Field("defaultGraphicsQuality", &Self::defaultGraphicsQuality)
        .Field("defaultLanguage", &Self::defaultLanguage)
        .Field("loadOnEnable", &Self::loadOnEnable)
        .Field("logPersistence", &Self::logPersistence)
        .Bindable("onAnyChanged", &Self::onAnyChanged)
        .Bindable("onMasterVolumeChanged", &Self::onMasterVolumeChanged)
        .Bindable("onMusicVolumeChanged", &Self::onMusicVolumeChanged)
        .Bindable("onSfxVolumeChanged", &Self::onSfxVolumeChanged)
        .Bindable("onVoicesVolumeChanged", &Self::onVoicesVolumeChanged)
        .Bindable("onFullscreenChanged", &Self::onFullscreenChanged)
        .Bindable("onGraphicsQualityChanged", &Self::onGraphicsQualityChanged)
        .Bindable("onLanguageChanged", &Self::onLanguageChanged)
        .Operation("SetMasterVolume", &Self::SetMasterVolume)
        .Operation("SetMusicVolume", &Self::SetMusicVolume)
        .Operation("SetSfxVolume", &Self::SetSfxVolume)
        .Operation("SetVoicesVolume", &Self::SetVoicesVolume)
        .Operation("SetFullscreen", &Self::SetFullscreen)
        .Operation("ToggleFullscreen", &Self::ToggleFullscreen)
        .Operation("SetGraphicsQuality", &Self::SetGraphicsQuality)
        .Operation("ToggleGraphicsQuality", &Self::ToggleGraphicsQuality)
        .Operation("SetLanguage", &Self::SetLanguage)
        .Operation("SaveNow", &Self::SaveNow)
        .Operation("ResetToDefaults", &Self::ResetToDefaults)
        .Operation("ApplyRuntimeSettings", &Self::ApplyRuntimeSettings)
        .Operation("ApplyGraphicsQuality", &Self::ApplyGraphicsQuality)
        .Operation("ApplyLanguage", &Self::ApplyLanguage);
}

void GameSettings::OnLoaded() {
    if (loadOnEnable) {
        LoadFromSerializer();
    } else {
        // On this path nothing is read from the file and no event is raised.
        ApplyRuntimeSettings();
    }
}

void GameSettings::LoadFromSerializer() {
    // Has to come before TakeStored, which uses the present values as fallbacks. If reading or
    // parsing throws, these defaults are what remains, and the game goes on with them.
    TakeDefaults();
    try {
        TakeStored(SettingsMap::FromJson(Serializer::LoadSettingsDataFromDisk()));
    } catch (const std::exception& failure) {
        if (logPersistence) Log::Warning("[GameSettings] Failed reading Settings.json: {}", failure.what());
    }
    ApplyRuntimeSettings();
    if (logPersistence) Log::Info("[GameSettings] Loaded from Settings.json {}", Summary());
    RaiseAll();
}

// Raises every event, even for values that were at their default already. Nothing is stored by
// this call, not even the quality, and the language is not handed to the localisation.
void GameSettings::ResetToDefaults() {
    TakeDefaults();
    ApplyRuntimeSettings();
    RaiseAll();
}

void GameSettings::TakeDefaults() {
    masterVolume = Clamp01(defaultMasterVolume);
    musicVolume = Clamp01(defaultMusicVolume);
    sfxVolume = Clamp01(defaultSfxVolume);
    voicesVolume = Clamp01(defaultVoicesVolume);
    fullscreen = defaultFullscreen;
    graphicsQuality = defaultGraphicsQuality;
    language = defaultLanguage;
}

// Each setting falls back on its present value, so a missing key changes nothing. The keys have to
// match those in SaveNow, or a saved value would not be found again.
void GameSettings::TakeStored(const SettingsMap& stored) {
    masterVolume = ReadVolume(stored.Get("MasterVolume"), masterVolume);
    musicVolume = ReadVolume(stored.Get("MusicVolume"), musicVolume);
    sfxVolume = ReadVolume(stored.Get("SfxVolume"), sfxVolume);
    voicesVolume = ReadVolume(stored.Get("VoicesVolume"), voicesVolume);
    fullscreen = ReadBool(stored.Get("Fullscreen"), fullscreen);
    graphicsQuality = QualityAt(ReadWhole(stored.Get(GraphicsQualitySettingKey), static_cast<int>(graphicsQuality)));
    language = ReadText(stored.Get("Language"), language);
}

// Does nothing without a serializer. The volumes go through Widen, so that the file holds short
// decimals.
void GameSettings::SaveNow() {
    const auto serializer = Serializer::instance;
    if (!serializer) return;
    serializer->ChangeSetting("MasterVolume", Widen(masterVolume));
    serializer->ChangeSetting("MusicVolume", Widen(musicVolume));
    serializer->ChangeSetting("SfxVolume", Widen(sfxVolume));
    serializer->ChangeSetting("VoicesVolume", Widen(voicesVolume));
    serializer->ChangeSetting("Fullscreen", fullscreen);
    StoreGraphicsQuality();
    serializer->ChangeSetting("Language", language);
    if (logPersistence) Log::Info("[GameSettings] Saved to Settings.json {}", Summary());
}

// Called once all members are set, so a listener that reads another setting already gets its new
// value. The quality is sent as its index, 0 or 1.
void GameSettings::RaiseAll() {
    onMasterVolumeChanged.Raise(masterVolume);
    onMusicVolumeChanged.Raise(musicVolume);
    onSfxVolumeChanged.Raise(sfxVolume);
    onVoicesVolumeChanged.Raise(voicesVolume);
    onFullscreenChanged.Raise(fullscreen);
    onGraphicsQualityChanged.Raise(static_cast<int>(graphicsQuality));
    onLanguageChanged.Raise(language);
    onAnyChanged.Raise();
}

void GameSettings::SetMasterVolume(float value) {
    SetVolume(masterVolume, value, onMasterVolumeChanged);
}

void GameSettings::SetMusicVolume(float value) {
    SetVolume(musicVolume, value, onMusicVolumeChanged);
}

void GameSettings::SetSfxVolume(float value) {
    SetVolume(sfxVolume, value, onSfxVolumeChanged);
}

void GameSettings::SetVoicesVolume(float value) {
    SetVolume(voicesVolume, value, onVoicesVolumeChanged);
}

// The comparison is made after clamping, so 1.5 sent to a volume that is already 1 raises nothing.
// Listeners get the clamped value, and a difference too small for Approximately is dropped.
void GameSettings::SetVolume(float& volume, float value, const FloatEvent& changed) {
    value = Clamp01(value);
    if (Approximately(volume, value)) return;
    volume = value;
    changed.Raise(value);
    onAnyChanged.Raise();
}

void GameSettings::SetFullscreen(bool value) {
    // Stores the new value and compares the old one with it in one step. An unchanged value must
    // not set the window mode again.
    if (std::exchange(fullscreen, value) == value) return;
    ApplyDisplayMode();
    Log::Info("[GameSettings] Display mode switched to {}.", value ? "Fullscreen" : "Windowed");
    onFullscreenChanged.Raise(value);
    onAnyChanged.Raise();
}

void GameSettings::ToggleFullscreen() {
    SetFullscreen(!fullscreen);
}

void GameSettings::SetGraphicsQuality(int qualityIndex) {
    SetGraphicsQualityInternal(qualityIndex, true);
}

void GameSettings::ToggleGraphicsQuality() {
    SetGraphicsQuality(graphicsQuality == GraphicsQuality::Low ? 1 : 0);
}

// Different indexes can mean the same quality: 5 while High is set changes nothing and returns
// before the store. With userSelected false the caller has to store the quality itself.
void GameSettings::SetGraphicsQualityInternal(int qualityIndex, bool userSelected) {
    const GraphicsQuality quality = QualityAt(qualityIndex);
    if (std::exchange(graphicsQuality, quality) == quality) return;
    ApplyGraphicsQuality();
    const QualityPreset preset = PresetOf(quality);
    Log::Info("[GameSettings] Graphics switched to {0} (FPS {1}).", preset.name, preset.framesPerSecond);
    onGraphicsQualityChanged.Raise(static_cast<int>(quality));
    onAnyChanged.Raise();
    if (userSelected) StoreGraphicsQuality();
}

// A stored quality, whatever its value, ends this at once, so the player's choice is not replaced.
// Other devices than handhelds get defaultGraphicsQuality.
void GameSettings::ApplyMobileFocusedGraphicsDefaultOnStartup() {
    if (Serializer::instance && Serializer::instance->GetSetting(GraphicsQualitySettingKey)) return;
    GraphicsQuality quality = defaultGraphicsQuality;
    if (Device::IsHandheld()) {
        const int memory = Device::MemoryMegabytes();
        // 4096 MB still gives Low and 6144 MB gives High. A reading of 0 or less also gives High.
        quality = memory > 0 && memory <= kLowEndMegabytes ? GraphicsQuality::Low : GraphicsQuality::High;
    }
    SetGraphicsQualityInternal(static_cast<int>(quality), false);
    // Stored even when the quality did not change, because the presence of the key is what stops
    // the next start from choosing again.
    StoreGraphicsQuality();
}

// Written as the number of the enum value, 0 for Low and 1 for High, which TakeStored turns back
// with ReadWhole and QualityAt.
void GameSettings::StoreGraphicsQuality() const {
    if (!Serializer::instance) return;
    Serializer::instance->ChangeSetting(GraphicsQualitySettingKey, static_cast<std::int64_t>(graphicsQuality));
}

// The code is kept and announced even if the localisation has no such language. The switch comes
// before the events, so listeners already find the new language in use.
void GameSettings::SetLanguage(const std::string& languageCode) {
    if (languageCode == language) return;
    language = languageCode;
    ApplyLanguage();
    onLanguageChanged.Raise(language);
    onAnyChanged.Raise();
}

void GameSettings::ApplyLanguage() const {
    // An empty or unknown code leaves the localisation as it is.
    if (!language.empty() && Localisation::HasLanguage(language)) Localisation::SetLanguage(language);
}

void GameSettings::ApplyRuntimeSettings() {
    ApplyGraphicsQuality();
    ApplyDisplayMode();
}

void GameSettings::ApplyGraphicsQuality() const {
    const QualityPreset preset = PresetOf(graphicsQuality);
    // The cap keeps the preset's level within what the screen offers.
    Screen::SetQualityLevel(std::min(preset.level, Screen::kHighestQualityLevel));
    Screen::SetTargetFrameRate(preset.framesPerSecond);
}

// A window gets half the display on each side, but no less than the smallest size: 1920x1080 gives
// 960x540, and 1024x600 gives 640x360, since 512 and 300 are both too small. If the display
// reports no size, the present screen size takes its place.
void GameSettings::ApplyDisplayMode() const {
    PixelSize size = Screen::DisplaySize();
    if (size.width <= 0 || size.height <= 0) size = {Screen::Width(), Screen::Height()};
    if (fullscreen) return Screen::SetMode(WindowMode::FullScreen, size);
    Screen::SetMode(WindowMode::Windowed, {std::max(size.width / 2, kSmallestWindow.width),
                                           std::max(size.height / 2, kSmallestWindow.height)});
}

std::string GameSettings::Summary() const {
    return fmt::format(
        "(Master={:.2f}, Music={:.2f}, Sfx={:.2f}, Voices={:.2f}, Fullscreen={}, Quality={}, Language='{}')",
        masterVolume, musicVolume, sfxVolume, voicesVolume, fullscreen, PresetOf(graphicsQuality).name, language);
}

}  // namespace Brackwood
