/*
 * Runs the older menus from start-up to scene change. OnStart carries stored volumes into the
 * sliders and from there into the mixer, then clears the black cover. Escape or a button leads to
 * ToggleSettings, which opens or closes the panel through settingsBaseMenu, while the
 * movingSettings routine locks out further toggles until the move is over. The reset operations
 * close any popup, clear saved data and then go through LoadLevel, which holds the loaded scene
 * back until the screen has faded to black.
 */
#include "menus/older/main_menu.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/application.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "menus/links/link_settings.h"
#include "menus/older/auto_save_folders.h"
#include "menus/older/setting_base_menu.h"
#include "presentation/audio/audio_event.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kMenuScene = 1;
// ResetChapter deletes auto-save files only when the active scene is one of these build indices.
constexpr std::array kChapterScenes{2, 3, 5, 6};
constexpr int kAchievementsTab = 2;

constexpr float kSceneFadeSeconds = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kEscapeLockSeconds = 0.5f;
constexpr float kDimAlpha = 0.45f;
constexpr float kDimSeconds = 0.25f;
constexpr float kUndimSeconds = 0.2f;

/// A slider's place in the mixer and in the settings file, which share its name.
struct Volume {
    const char* name;
    // Added after the slider is turned into decibels, so a full sound slider gives +5 dB and a
    // full music slider 0 dB.
    float boostDecibels;
};
constexpr Volume kMusic{"MusicVolume", 0};
constexpr Volume kSound{"SFXVolume", 5};
constexpr float kSilenceDecibels = -80;

// Without a Serializer instance the change is dropped: the mixer may still follow a slider, but
// nothing is kept.
void Store(const std::string& key, SettingValue value) {
    if (Serializer::instance) Serializer::instance->ChangeSetting(key, std::move(value));
}

// Reads a setting as a number whether it was stored as an integer, a real or text. Any other kind
// of value gives nullopt.
std::optional<double> AsNumber(const SettingValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) return std::nullopt;

    const std::string_view digits = Trimmed(*text);
    const char* const end = digits.data() + digits.size();
    double number = 0;
    const auto parsed = std::from_chars(digits.data(), end, number);
    // Text must be a number from end to end: " 0.5 " gives 0.5 after trimming, while "0.5x" leaves
    // characters over and is rejected. from_chars also accepts "inf" and "nan", hence the finite
    // check.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// A missing or unreadable setting leaves the slider at the value it already has. A number outside
// the range is clamped, so 3 becomes 1.
void Restore(const Volume& volume, UISlider& slider) {
    if (!Serializer::instance) return;
    const auto stored = Serializer::instance->GetSetting(volume.name);
    const auto number = stored ? AsNumber(*stored) : std::nullopt;
    if (number) slider.SetValue(static_cast<float>(std::clamp(*number, 0.0, 1.0)));
}

// Turns the linear slider value into decibels. At 0.5 the formula gives about -6 dB, so music is
// set to -6 and sound, with its boost, to -1. Zero is handled apart because its logarithm is minus
// infinity, and very small values are held at the same floor of -80.
void Apply(const Volume& volume, const UISlider& slider, AudioMixer& mixer) {
    const float decibels =
        slider.Value() > 0 ? 20 * std::log10(slider.Value()) + volume.boostDecibels : kSilenceDecibels;
    mixer.SetLevel(volume.name, std::max(decibels, kSilenceDecibels));
}

}  // namespace

// ToggleSettings is overloaded, so each registration casts to pick one form; the one that takes a
// bool is exposed as ToggleSettingsByKey.
void MainMenu::Describe(Type<MainMenu>& type) {
    using Self = MainMenu;
    type.Required("fadeBlackImageOveral", &Self::fadeBlackImageOveral)
        .Required("fadeBlackImage", &Self::fadeBlackImage)
        .Required("settingsBaseMenu", &Self::settingsBaseMenu)
        .Required("mixer", &Self::mixer)
        .Required("musicSlider", &Self::musicSlider)
        .Required("soundSlider", &Self::soundSlider)
        .Field("selectSound", &Self::selectSound)
        .Field("soundEffectTestSound", &Self::soundEffectTestSound)
        .Field("cogSoundEffect", &Self::cogSoundEffect)
        .Field("instructionSoundEffect", &Self::instructionSoundEffect)
        .Field("forestSoundEffect", &Self::forestSoundEffect)
        .Field("menuSwitchSoundEffect", &Self::menuSwitchSoundEffect)
        .Field("introSoundEffect", &Self::introSoundEffect)
        .Field("facebookURL", &Self::facebookURL)
        .Field("twitterURL", &Self::twitterURL)
        .Field("discordURL", &Self::discordURL)
        .Required("links", &Self::links)
        .Required("reviewBtn", &Self::reviewBtn)
        .Required("reviewText", &Self::reviewText)
        .Required("creditsBtn", &Self::creditsBtn)
        .Required("creditsText", &Self::creditsText)
        .Required("socialContainer", &Self::socialContainer)
        .Field("clearAchievements", &Self::clearAchievements)
        .Operation("ToggleSettings", static_cast<void (Self::*)()>(&Self::ToggleSettings))
        .Operation("ToggleSettingsByKey", static_cast<void (Self::*)(bool)>(&Self::ToggleSettings))
        .Operation("OpenAchievements", &Self::OpenAchievements)
        .Operation("MusicVolumeChanged", &Self::MusicVolumeChanged)
        .Operation("SoundVolumeChanged", &Self::SoundVolumeChanged)
        .Operation("SetLanguage", &Self::SetLanguage)
        .Operation("ResetAutoSaveData", &Self::ResetAutoSaveData)
        .Operation("ResetChapter", &Self::ResetChapter)
        .Operation("LoadLevel", &Self::LoadLevel)
        .Operation("Fade", &Self::Fade)
        .Operation("QuitApplication", &Self::QuitApplication)
        .Operation("ClearAchievementsToggle", &Self::ClearAchievementsToggle)
        .Operation("PlayCogSoundEffect", &Self::PlayCogSoundEffect)
        .Operation("OpenFacebook", &Self::OpenFacebook)
        .Operation("OpenTwitter", &Self::OpenTwitter)
        .Operation("OpenDiscord", &Self::OpenDiscord)
        .Operation("OpenInstagram", &Self::OpenInstagram)
        .Operation("OpenTikTok", &Self::OpenTikTok)
        .Operation("OpenStorePage", &Self::OpenStorePage)
        .Operation("LeaveReview", &Self::LeaveReview);
}

void MainMenu::OnStart() {
    myAudio = GetComponent<AudioSource>();
    Restore(kMusic, *musicSlider);
    Restore(kSound, *soundSlider);
    // Applied even when nothing was restored, so the mixer matches the sliders from the start. It
    // has to follow Restore, or the mixer would get the values from before the stored ones.
    Apply(kMusic, *musicSlider, *mixer);
    Apply(kSound, *soundSlider, *mixer);
    if (!Device::IsHandheld()) RemoveReviewButton();
    Fade(0, kSceneFadeSeconds);
}

void MainMenu::RemoveReviewButton() {
    reviewBtn->SetActive(false);
    reviewText->SetActive(false);
    creditsBtn->SetLocalPosition(reviewBtn->LocalPosition());
    // Takes its height from the credits button after that has moved, so the line above must run
    // first. Each text keeps its own x.
    creditsText->SetLocalPosition({creditsText->LocalPosition().x, creditsBtn->LocalPosition().y, 0});
    socialContainer->SetLocalPosition({socialContainer->LocalPosition().x, 0, 0});
}

void MainMenu::OnUpdate() {
    // Escape is not looked at while the countdown runs, so one press cannot both close a popup and
    // toggle the panel behind it.
    if (delay > 0) {
        delay -= Time::Delta();
        return;
    }
    if (!Input::KeyPressed(Key::Escape) || movingSettings.IsRunning()) return;
    delay = kEscapeLockSeconds;
    // A popup goes before the panel: the first Escape closes the popup, and a later one reaches
    // ToggleSettings.
    if (settingsBaseMenu->currentPopup) return settingsBaseMenu->ClosePopupToMain();
    ToggleSettings(true);
}

void MainMenu::ToggleSettings() {
    ToggleSettings(false);
}

void MainMenu::ToggleSettings(bool usedEscapeKey) {
    // settingsShowing changes only when the move ends, so a toggle in mid-move would act on the
    // old state.
    if (movingSettings.IsRunning()) return;
    if (settingsShowing) return CloseSettings();

    // The Android back button arrives as Escape. In the menu scene with the panel closed it asks
    // about quitting; in other scenes, or on other systems, Escape opens the settings.
    const bool usedBackButton = usedEscapeKey && Device::System() == OperatingSystem::Android;
    if (usedBackButton && Scenes::Active().buildIndex == kMenuScene) {
        return settingsBaseMenu->ShowPopup(settingsBaseMenu->SureQuitPopup, false);
    }
    OpenSettings(0);
}

// Unlike ToggleSettings, this never closes the panel: if it is showing or moving, the call does
// nothing.
void MainMenu::OpenAchievements() {
    if (!settingsShowing && !movingSettings.IsRunning()) OpenSettings(kAchievementsTab);
}

void MainMenu::OpenSettings(int menuIndex) {
    settingsBaseMenu->ActivateMenu(menuIndex);
    fadeBlackImage->Owner()->SetActive(true);
    fadeBlackImage->color = kBlack;
    // The colour is solid black, so the dimming is done by the drawn alpha, which starts at 0 and
    // rises to 0.45.
    fadeBlackImage->SetDrawnAlpha(0);
    fadeBlackImage->CrossFadeAlpha(kDimAlpha, kDimSeconds);
    movingSettings = StartRoutine(MoveSettingsUp());
}

void MainMenu::CloseSettings() {
    settingsBaseMenu->DeactivateMenu();
    fadeBlackImage->CrossFadeAlpha(0, kUndimSeconds);
    movingSettings = StartRoutine(MoveSettingsDown());
}

// Moves nothing itself. It spans the time of the panel's animation, so that movingSettings reads
// as running, and then records the new state.
Routine MainMenu::MoveSettingsUp() {
    co_await Seconds(kMoveSeconds);
    settingsShowing = true;
}

Routine MainMenu::MoveSettingsDown() {
    co_await Seconds(kMoveSeconds);
    settingsShowing = false;
}

void MainMenu::MusicVolumeChanged(Ref<UISlider> slider) {
    Apply(kMusic, *slider, *mixer);
    Store(kMusic.name, double{slider->Value()});
}

void MainMenu::SoundVolumeChanged(Ref<UISlider> slider) {
    Apply(kSound, *slider, *mixer);
    Store(kSound.name, double{slider->Value()});
}

void MainMenu::SetLanguage(const std::string& language) {
    Store("Language", language);
}

void MainMenu::ResetAutoSaveData() {
    settingsBaseMenu->ClosePopup();
    // Stored as the text "false", not as a boolean.
    Store("GoldenVisited", std::string("false"));
    // The folders go before the scene is loaded, so the load starts without the old auto-saves.
    AutoSaveFolders::Delete();
    LoadLevel(kMenuScene);
}

void MainMenu::ResetChapter() {
    settingsBaseMenu->ClosePopup();
    const int scene = Scenes::Active().buildIndex;
    // DeleteFiles works through the AutoSave folders of all scenes after the boot scene, not just
    // that of the active one. Outside the chapter scenes nothing is deleted, but the scene is
    // still reloaded.
    if (std::ranges::count(kChapterScenes, scene) > 0) AutoSaveFolders::DeleteFiles();
    LoadLevel(scene);
}

// A second request during a load is ignored. If no load can be started, the method returns before
// it has touched the flag, the fade or the settings button.
void MainMenu::LoadLevel(int index) {
    if (loadingLevel) return;
    levelLoading = Scenes::Load(index);
    if (!levelLoading) return;
    // Held back so that the new scene cannot appear before the screen is black.
    levelLoading->allowActivation = false;
    loadingLevel = true;
    Fade(1, kSceneFadeSeconds);
    settingsBaseMenu->FadeOutSettingBtn();
    StartRoutine(LoadLevelEnum());
}

Routine MainMenu::LoadLevelEnum() {
    // A held scene is ready at once, so the fade is all there is to wait for.
    co_await RealSeconds(kSceneFadeSeconds);
    levelLoading->allowActivation = true;
    co_await Until([&] { return levelLoading->IsDone(); });
    loadingLevel = false;
    // After a failed load the current scene is still there, so the cover is lifted again.
    // loadingLevel is already false by then, and another load may be tried.
    if (levelLoading->HasFailed()) Fade(0, kSceneFadeSeconds);
}

void MainMenu::Fade(float alpha, float duration) {
    Tweens::Fade(fadeBlackImageOveral, alpha, duration);
}

void MainMenu::QuitApplication() {
    Application::Quit();
}

void MainMenu::OpenFacebook() const {
    // This address and the next two are localised strings, looked up at the press, so they can
    // differ by language.
    Device::OpenUrl(facebookURL.Text());
}

void MainMenu::OpenTwitter() const {
    Device::OpenUrl(twitterURL.Text());
}

void MainMenu::OpenDiscord() const {
    Device::OpenUrl(discordURL.Text());
}

void MainMenu::OpenInstagram() const {
    Device::OpenUrl(links->instagram);
}

void MainMenu::OpenTikTok() const {
    Device::OpenUrl(links->tikTok);
}

void MainMenu::OpenStorePage() const {
    // Handhelds ask for the store address of their own platform; other devices use the steam
    // entry.
    Device::OpenUrl(Device::IsHandheld() ? links->developer.GetPlatformStoreUrl() : links->developer.steam);
}

void MainMenu::LeaveReview() const {
    Device::OpenUrl(Device::IsHandheld() ? links->review.GetPlatformStoreUrl() : links->review.steam);
}

}  // namespace Brackwood
