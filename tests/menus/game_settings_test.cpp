/*
 * Checks how the player's settings travel between the settings asset, their JSON file, and the
 * mixer, screen and language they control. The tests put a file in place or change settings,
 * restart the game and look at what the new run made of it. A restart loads the main menu scene
 * before it hands back the settings asset, so a test goes on with the returned one.
 */
#include "menus/game_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

class StoredSettings : public StoryTest {
protected:
    using StoryTest::StoryTest;

    Ref<GameSettings> StartWith(const std::string& file) {
        Files::WriteText(SettingsFile(), file);
        return Restart();
    }
    Ref<GameSettings> Restart() {
        game.Restart();
        game.LoadScene("1-MainMenu");
        return Assets::Load<GameSettings>("GameSettings");
    }
};

TEST_F(StoredSettings, SurviveARestartAndReachTheMixAndTheScreen) {
    auto settings = Restart();
    const auto level = [](const char* name) { return *Assets::Load<AudioMixer>("GameMixer")->Level(name); };
    settings->SetMusicVolume(0.1f);
    settings->SetSfxVolume(-3);
    settings->ToggleFullscreen();
    settings->SetLanguage("Russian");
    EXPECT_EQ(Localisation::CurrentLanguageCode(), "ru");
    EXPECT_EQ(level("SfxVolume"), -80);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    settings->SaveNow();
    // The setters alone left no file behind; SaveNow wrote the first one. This toggle comes after
    // it and still shows in the file as 0, so the quality is stored without a further call.
    settings->ToggleGraphicsQuality();
    EXPECT_EQ(Files::ReadText(SettingsFile(), 1 << 20),
              R"({"MasterVolume":1.0,"MusicVolume":0.1,"SfxVolume":0.0,"VoicesVolume":1.0,)"
              R"("Fullscreen":false,"GraphicsQuality":0,"Language":"Russian"})");

    settings = Restart();
    EXPECT_EQ(level("MasterVolume"), 0);
    // 0.1 comes out near -44.3, far below the -20 that 20 * log10(0.1) would give, so a slider
    // value is not simply turned into decibels.
    EXPECT_NEAR(level("MusicVolume"), -44.3, 0.1);
    EXPECT_EQ(Screen::Mode(), WindowMode::Windowed);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(settings->Language(), "Russian");
}

TEST_F(StoredSettings, AreReadLeniently) {
    // 50 is read as a percentage and becomes 0.5, while 1.7 is cut to 1. A quoted number counts,
    // but "nan" falls back to 1.
    auto settings = StartWith(R"({"MasterVolume":50,"MusicVolume":1.7,"SfxVolume":"0.25","VoicesVolume":"nan",)"
                              R"("Fullscreen":"FALSE","GraphicsQuality":0.5,"Language":7})");
    EXPECT_EQ(
        std::tuple(settings->MasterVolume(), settings->MusicVolume(), settings->SfxVolume(), settings->VoicesVolume()),
        std::tuple(0.5f, 1.f, 0.25f, 1.f));
    EXPECT_FALSE(settings->Fullscreen());
    EXPECT_EQ(settings->CurrentGraphicsQuality(), GameSettings::GraphicsQuality::Low);
    EXPECT_EQ(settings->Language(), "7");

    settings = StartWith(R"({"Fullscreen":"no","GraphicsQuality":7})");
    EXPECT_TRUE(settings->Fullscreen());
    EXPECT_EQ(settings->CurrentGraphicsQuality(), GameSettings::GraphicsQuality::High);
}

TEST_F(StoredSettings, AChangeBeforeTheFirstFrameKeepsTheOtherKeysInOrder) {
    Files::WriteText(SettingsFile(), R"({"z":1,"a":true,"m":"x"})");
    const auto serializer = World::Create("Saves")->AddComponent<Serializer>();
    // No frame has run since the serializer was added, yet the keys already on disk must be merged
    // into the first write, or "z" and "m" would be lost.
    serializer->ChangeSetting("a", false);
    serializer->ChangeSetting("b", 0.5);
    EXPECT_EQ(Files::ReadText(SettingsFile(), 1 << 20), R"({"z":1,"a":false,"m":"x","b":0.5})");
}

class SettingsOnASmallPhone : public StoredSettings {
protected:
    SettingsOnASmallPhone()
        : StoredSettings({.device = {.system = OperatingSystem::Android, .memoryMegabytes = 3072}}) {}
};

TEST_F(SettingsOnASmallPhone, StartAtLowQualityOnlyOnce) {
    Restart()->ApplyMobileFocusedGraphicsDefaultOnStartup();
    EXPECT_EQ(Files::ReadText(SettingsFile(), 1 << 20), R"({"GraphicsQuality":0})");

    // A quality that is already stored wins over the default for small phones, so the frame rate
    // stays at 60.
    StartWith(R"({"GraphicsQuality":1})")->ApplyMobileFocusedGraphicsDefaultOnStartup();
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace Brackwood
