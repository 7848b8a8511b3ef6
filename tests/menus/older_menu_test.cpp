/*
 * Drives the older menu in a small game of its own, made of a fixture scene and a copy of it that
 * serves as a chapter. The tests tap, press Escape or call the menu directly, then read layers,
 * the mixer, stored settings, save folders and opened pages. Timing matters throughout: Choose and
 * Escape wait 0.9 seconds for the menu to rest, while a bare Tap or PressKey lets the next input
 * arrive in the middle of a transition.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "menus/older/button_feedback.h"
#include "menus/older/main_menu.h"
#include "menus/older/setting_base_menu.h"
#include "state/serializer.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

namespace fs = std::filesystem;

/// The fixture scene is build index 1, and a copy of it the first chapter.
class OlderGame : public TestGame {
public:
    explicit OlderGame(const SimulatedDevice& device = {}) : TestGame({.device = device}) {
        // The place in this list is the build index that LoadLevel takes: 0 is "0-Boot", 1
        // "OlderMenu", 2 "Chapter" and 3 "Elsewhere".
        WriteAsset("scenes/build_list.yaml", "[0-Boot, OlderMenu, Chapter, Elsewhere]");
        WriteScene("Chapter", "- include: /scenes/OlderMenu/scene");
    }

    void Begin(const std::string& scene = "OlderMenu") {
        LoadScene(scene);
        Wait(0.6);
    }

    /// Taps each in turn, and lets the menu come to rest.
    void Choose(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Tap(name);
            Wait(0.9);
        }
    }

    void Escape() {
        PressKey(Key::Escape);
        Wait(0.9);
    }

    // Has to be called before the scene is loaded, as the menu takes its starting values from the
    // file.
    static void WriteSettings(std::string_view json) { Files::WriteText(Saves() / "Settings.json", json); }
    static fs::path Saves() { return Serializer::GetSingleSlotSaveDirectory(); }
    static Ref<SettingBaseMenu> Panel() { return Get<SettingBaseMenu>(); }
    static float Alpha(const char* layer) { return Get<UIGroup>(layer)->alpha; }
    static float Scale(const char* name) { return Find(name)->LocalScale().x; }
    static float Level(const char* name) { return Get<MainMenu>()->mixer->Level(name).value(); }
    // Works only for a setting that exists and is stored as text; other kinds make the get throw.
    // The quality, for one, is kept as the word "true" or "false".
    static std::string Stored(const char* key) {
        return std::get<std::string>(Serializer::instance->GetSetting(key).value());
    }
};

TEST(OlderMenu, OpensSwitchesTabsAndCloses) {
    OlderGame game;
    game.Begin("Chapter");
    std::vector<bool> heard;
    game.Panel()->onSettingsOpened.Add(game.Panel().Get(), [&](bool opened) { heard.push_back(opened); });

    game.PressKey(Key::Escape);
    game.Wait(0.3);
    // This second press comes 0.3 seconds into the opening and must be ignored. Otherwise the menu
    // would be closing again, and the listener would hear more than one opening and one closing.
    game.Escape();
    EXPECT_EQ(game.Alpha("SoundPage"), 1);
    EXPECT_FLOAT_EQ(game.Get<UIImage>("Dim")->DrawnAlpha(), 0.45f);
    EXPECT_EQ(game.Get<UIImage>("Backdrop")->color, kWhite);
    EXPECT_NEAR(game.Get<UIRect>("AboutTab")->AnchoredPosition().y, 85, 0.01);

    // Tapping the tab that is already open must not start a transition, since that would swallow
    // the next tap.
    game.Tap("SoundTab");
    EXPECT_FALSE(game.Panel()->isTransitioning);
    game.Tap("AboutTab");
    // The switch to the about page is still running, so this tap is dropped and the about page is
    // the one that ends up visible.
    game.Choose({"OptionsTab"});
    EXPECT_EQ(game.Alpha("AboutPage"), 1);
    EXPECT_EQ(game.Alpha("SoundPage") + game.Alpha("OptionsPage"), 0);
    EXPECT_FLOAT_EQ(game.Get<TextLabel>("Version")->color.a, 0.5f);

    game.Choose({"Gear"});
    EXPECT_EQ(game.Alpha("Panel"), 0);
    EXPECT_EQ(game.Get<UIImage>("Backdrop")->color, kClear);
    EXPECT_EQ(game.Get<UIImage>("Gear")->sprite, game.Panel()->gearIcon);
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST(OlderMenu, ClosingDuringASwitchLeavesNoUnseenPageToPress) {
    OlderGame game;
    game.Begin();
    game.Choose({"Gear"});
    game.Tap("AboutTab");
    // Arrives while the about page is still coming in. "Twitter" is a button on that page, so
    // tapping its place later must open nothing unless the page really shows.
    game.Escape();

    game.Choose({"Gear", "Twitter"});

    EXPECT_THAT(game.OpenedUrls(), testing::IsEmpty());
}

TEST(OlderMenu, ShowsOnePopupAtATimeAndEscapeClosesItFirst) {
    OlderGame game;
    game.Begin();
    game.Choose({"Gear", "OptionsTab", "Language", "Russian"});
    EXPECT_EQ(game.Stored("Language"), "Russian");
    // The language popup stays open after a choice, so a request for another popup is refused
    // until Escape has closed the first.
    game.Panel()->ShowHelpPopup();
    EXPECT_EQ(game.Alpha("HelpPopup"), 0);

    game.Escape();
    EXPECT_FALSE(game.Panel()->currentPopup);
    EXPECT_EQ(game.Alpha("OptionsPage"), 1);

    game.Choose({"AboutTab", "Credits"});
    // The credits close by themselves. 3950 / 75 is about 52.67; with 0.2 added and the 0.9 that
    // Choose has already waited taken off, about 51.97 seconds are left, inside the limit of 60.
    EXPECT_NEAR(game.WaitUntil([&] { return !game.Panel()->currentPopup; }, 60), 3950.0 / 75 + 0.2 - 0.9, 0.1);

    game.Choose({"Exit"});
    // Several popups have a "Confirm" button, so the path names the one that is meant.
    game.Tap("Menu/QuitPopup/Confirm");
    EXPECT_TRUE(game.HasQuit());
}

TEST(OlderMenu, TheBackButtonAsksToQuitOnlyInTheMenuScene) {
    OlderGame game(SimulatedDevice::Phone());
    game.Begin();
    game.Escape();
    EXPECT_EQ(game.Alpha("QuitPopup"), 1);
    game.Escape();
    // Both alphas must be 0: the second press closes the popup and does not open the panel in its
    // stead.
    EXPECT_EQ(game.Alpha("QuitPopup") + game.Alpha("Panel"), 0);

    game.Begin("Chapter");
    game.Escape();
    EXPECT_EQ(game.Alpha("Panel"), 1);
    EXPECT_FALSE(game.IsShown("Exit") || game.IsShown("Fullscreen"));
    EXPECT_NEAR(game.Get<UIRect>("Quality")->AnchoredPosition().y, 54.6, 0.01);
    game.Choose({"AboutTab", "Review"});
    EXPECT_THAT(game.OpenedUrls(), testing::ElementsAre(testing::EndsWith("review/google-play")));
}

TEST(OlderMenu, OpensEachOutsidePage) {
    OlderGame game;
    game.Begin();
    game.Choose({"Gear", "AboutTab", "Facebook", "Twitter", "Discord", "Instagram", "TikTok", "Store"});

    using testing::EndsWith;
    EXPECT_THAT(game.OpenedUrls(),
                testing::ElementsAre(EndsWith("en/facebook"), EndsWith("en/x"), EndsWith("en/discord"),
                                     EndsWith("instagram"), EndsWith("tiktok"), EndsWith("developer/steam")));
    EXPECT_FALSE(game.IsShown("Review"));
}

TEST(OlderMenu, VolumesReachTheMixerAndComeBack) {
    OlderGame game;
    game.Begin();
    EXPECT_EQ(game.Level("MusicVolume"), 0);
    EXPECT_EQ(game.Level("SFXVolume"), 5);

    // A tap lands on the middle of the slider, so the music goes to 0.5, and 20 * log10(0.5) is
    // about -6. The drag then takes the other slider to its left end, which the mixer gets as -80.
    game.Choose({"Gear", "MusicSlider"});
    game.Drag("SoundSlider", Spot("SoundSlider") + Vec2(-400, 0));
    // The first pass checks the levels as just set, the second checks them as read back after a
    // restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_NEAR(game.Level("MusicVolume"), -6, 0.1);
        EXPECT_EQ(game.Level("SFXVolume"), -80);
        game.Restart();
        game.Begin();
    }
}

TEST(OlderMenu, IgnoresAStoredVolumeThatIsNoNumber) {
    // A number in quotes is accepted if the whole text is a number: "0.25" counts, "0.5x" does
    // not. What is refused leaves the slider at 1.
    const std::pair<std::string, float> cases[]{{R"("0.25")", 0.25f}, {"0", 0},         {R"("loud")", 1},
                                                {R"("nan")", 1},      {R"("0.5x")", 1}, {"false", 1}};
    for (const auto& [stored, expected] : cases) {
        OlderGame game;
        game.WriteSettings(R"({"MusicVolume": )" + stored + "}");
        game.LoadScene("OlderMenu");
        EXPECT_EQ(game.Get<UISlider>("MusicSlider")->Value(), expected) << stored;
    }
}

TEST(OlderMenu, ChoosesQualityByMemoryUntilThePlayerDoes) {
    for (const bool high : {false, true}) {
        // The limit lies between the two: 1500 megabytes still gives low quality, 1501 gives high.
        OlderGame game({.memoryMegabytes = high ? 1501 : 1500});
        game.Begin();
        EXPECT_EQ(game.Stored("HighQuality"), high ? "true" : "false");
        EXPECT_EQ(Screen::TargetFrameRate(), high ? 45 : 30);

        game.Choose({"Gear", "OptionsTab", "Quality"});
        game.Restart();
        game.Begin();
        // The player's tap reversed the quality chosen by memory, and that must outlast the
        // restart. The larger device is therefore at level 0, or "Low", and the smaller one at
        // level 2, or "High".
        EXPECT_EQ(Screen::QualityLevel(), high ? 0 : 2);
        EXPECT_EQ(game.Panel()->qualityText->Text(), high ? "Low" : "High");
    }
}

TEST(OlderMenu, LeavingFullScreenHalvesTheWindow) {
    OlderGame game({.screen = {1920, 1080}});
    // The mode is set before the scene loads, so the menu starts out showing "On". Leaving it
    // halves each side, from 1920 x 1080 to 960 x 540.
    Screen::SetMode(WindowMode::FullScreen, {1920, 1080});
    game.Begin();
    EXPECT_EQ(game.Panel()->fullscreenText->Text(), "On");

    game.Choose({"Gear", "OptionsTab", "Fullscreen"});

    EXPECT_EQ(Screen::Size(), Vec2(960, 540));
    EXPECT_EQ(game.Panel()->fullscreenText->Text(), "Off");
}

TEST(OlderMenu, ResetsClearTheAutoSavesAndFollowNoLink) {
    OlderGame game;
    const fs::path outside = game.DataFolder() / "outside";
    const fs::path own = game.Saves() / "Chapter/AutoSave";
    const fs::path boot = game.Saves() / "0-Boot/AutoSave";
    for (const fs::path& folder : {outside, outside / "AutoSave", own, boot}) Files::WriteText(folder / "file", "x");
    // The links lead to the outside folder in three ways: from inside an auto-save folder, in
    // place of a whole chapter folder, and in place of an auto-save folder. A reset that followed
    // one of them would delete the files there.
    fs::create_directory_symlink(outside, own / "link");
    fs::create_directory_symlink(outside, game.Saves() / "Elsewhere");
    fs::create_directory(game.Saves() / "OlderMenu");
    fs::create_directory_symlink(outside, game.Saves() / "OlderMenu/AutoSave");
    game.Begin("Chapter");

    const auto first = game.Panel();
    game.Choose({"Gear", "ProgressTab", "Chapter", "Menu/ChapterPopup/Confirm"});
    // The scene's name is the same before and after, so the dead reference to the old panel is
    // what proves the reload.
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::Active().name, "Chapter");
    EXPECT_TRUE(fs::is_empty(own));

    // The chapter's reset emptied the folder, link included, so the link is made anew for the full
    // reset. That one removes the folder itself, yet leaves the one under "0-Boot" alone.
    fs::create_directory_symlink(outside, own / "link");
    game.Choose({"Gear", "ProgressTab", "Reset", "Menu/ResetPopup/Confirm"});
    EXPECT_EQ(Scenes::Active().name, "OlderMenu");
    EXPECT_EQ(game.Stored("GoldenVisited"), "false");
    EXPECT_FALSE(fs::exists(own));
    for (const fs::path& folder : {outside, outside / "AutoSave", boot}) EXPECT_TRUE(fs::exists(folder / "file"));
}

TEST(OlderMenu, ASecondLoadIsIgnoredAndAFailedOneLiftsTheBlack) {
    OlderGame game;
    game.WriteScene("Elsewhere", "- {name: Broken, components: [NoSuchType: {}]}");
    game.Begin();

    game.Get<MainMenu>()->LoadLevel(3);
    // Comes while the first load is under way. Had it been queued, "Chapter" would be the active
    // scene in the end.
    game.Get<MainMenu>()->LoadLevel(2);
    game.Wait(1.5);

    EXPECT_TRUE(game.Logged("NoSuchType"));
    EXPECT_EQ(Scenes::Active().name, "OlderMenu");
    EXPECT_EQ(game.Get<UIImage>("Black")->color.a, 0);
}

TEST(OlderButtons, APressShrinksUnderAMouseAndEnlargesUnderAFinger) {
    for (const bool phone : {false, true}) {
        OlderGame game(phone ? SimulatedDevice::Phone() : SimulatedDevice::Desktop());
        game.Begin();
        game.Choose({"Gear", "AboutTab"});
        game.Get<ButtonImageBehaviour>("Credits")->dontDehighlightOnRelease = true;

        game.Press("Credits");
        game.Wait(0.3);
        // A resting mouse enlarges a button, so pressing it brings the scale back to 1; a finger
        // does not rest beforehand, and its press enlarges to 1.06.
        for (const char* name : {"Credits", "CreditsText"}) EXPECT_FLOAT_EQ(game.Scale(name), phone ? 1.06f : 1);
        // Moving off while still pressed keeps the full colour. Only the release dims it to 0.8,
        // even with the flag above set.
        game.MoveTo({5, 5});
        game.Wait(0.3);
        EXPECT_EQ(game.Get<UIImage>("Credits")->color, kWhite);
        game.Release();
        game.Wait(0.3);
        EXPECT_FLOAT_EQ(game.Get<UIImage>("Credits")->color.a, 0.8f);
    }
}

TEST(OlderButtons, LightUpUnderARestingMouseButNotWhenSwitchedOff) {
    OlderGame game;
    game.Begin();
    game.Choose({"Gear", "OptionsTab"});
    game.Press("Quality");
    EXPECT_TRUE(game.Get<ButtonTextBehaviour>("Quality")->targetGraphic->glow);
    game.Release();
    EXPECT_FALSE(game.Get<ButtonTextBehaviour>("Quality")->targetGraphic->glow);

    game.Get<UIButton>("AboutTab")->interactable = false;
    game.MoveTo("AboutTab");
    game.Wait(0.3);
    EXPECT_EQ(game.Scale("AboutTab"), 1);

    // Switching the object off and on again without moving the mouse checks that the button finds
    // the pointer by itself; no new entry by the pointer tells it.
    game.Find("AboutTab")->SetActive(false);
    game.Find("AboutTab")->SetActive(true);
    game.Get<UIButton>("AboutTab")->interactable = true;
    EXPECT_TRUE(game.Get<ButtonImageBehaviour>("AboutTab")->pointerOnObj);
    game.Wait(0.3);
    EXPECT_FLOAT_EQ(game.Scale("AboutTab"), 1.2f);
}

TEST(OlderButtons, PulseUntilStopped) {
    OlderGame game;
    game.Begin();
    const auto button = game.Get<ButtonImageBehaviour>("Reset");

    // Called directly, so the page with this button need not be open. After stopping, the colour
    // must return to full white and not stay at whatever point the pulse had reached.
    button->HighLightButton();
    game.Wait(1.5);
    EXPECT_NEAR(button->targetGraphic->color.a, 0.3, 0.02);
    button->StopHighLight();
    game.Wait(1);
    EXPECT_EQ(button->targetGraphic->color, kWhite);
}

}  // namespace
}  // namespace Brackwood
