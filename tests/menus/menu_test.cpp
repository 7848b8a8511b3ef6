/*
 * Plays the in-game menu as a player would, by taps, drags and the Escape key, and checks what is
 * then shown, heard, stored or opened. Tests enter the plain room or the main menu scene, open the
 * menu by its button and work on the named pages and popups. A phone has pages of its own, whose
 * names carry the prefix "Phone". Taps that start an animation go through Choose, which waits for
 * the page to settle; a bare Tap is used where the result must be there at once or the wait is
 * given separately.
 */
#include <regex>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/service.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"
#include "menus/game_settings.h"
#include "menus/menu_controller.h"
#include "menus/menu_fixture.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const std::string kSettings = "SettingsPage";

// The value is a share of the groove's width, from 0 at its left end to 1 at its right. With a
// groove from x = 100 to x = 300, a value of 0.9 drags the knob to x = 280, at half the groove's
// height. The settings page must be open, since the knob is dragged where it lies on the screen.
void Slide(MenuGame& game, const std::string& row, float value) {
    const Rect groove = game.On(kSettings, "Volumes/" + row + "/Slider/Groove")->GetComponent<UIRect>()->WorldRect();
    const Vec2 goal(Lerp(groove.min.x, groove.max.x, value), (groove.min.y + groove.max.y) / 2);
    game.Drag(game.On(kSettings, "Volumes/" + row + "/Slider/Groove/Knob"), goal);
}

// Returns the highest absolute sample of the next two seconds. The first recording is taken only
// to be dropped, so that sound from before the latest change does not count. The game must have
// been made with recorded sound output.
float Loudness(TestGame& game) {
    game.Wait(0.05);
    Service<AudioSystem>().TakeRecording();
    game.Wait(2);
    float peak = 0;
    for (const float sample : Service<AudioSystem>().TakeRecording()) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Menu, OpensByItsButtonAndByEscapeBlocksTheRoomAndSwapsTheMusic) {
    MenuGame game;
    game.EnterRoom();
    const auto volume = [&](const char* source) { return game.Get<AudioSource>(source)->volume; };
    // This spot lies over the room's knocking right half and also beside the menu's case. The same
    // tap must therefore do nothing while the menu is open and knock once it is closed, which
    // proves that the silence was the menu's doing.
    const Spot beside = Spot::OnScreen(0.85f, 0.04f);

    for (const bool byKey : {false, true}) {
        // The first round ends with a knock, which would fail the check for silence in the second.
        game.SoundsPlayed().clear();
        byKey ? game.PressKey(Key::Escape) : game.Tap("MenuButton");
        game.Wait(0.5);
        EXPECT_TRUE(game.IsShown(kSettings));
        EXPECT_EQ(volume("Level") + volume("Ambience"), 0);
        EXPECT_FLOAT_EQ(volume("MenuMusic"), 0.6f);

        game.Choose(beside);
        // This tap falls on the left half, where the doorway leads to the closet. Had it gone
        // through, the current view would no longer be the hall.
        game.Choose(Spot::OnScreen(0.02f, 0.5f));
        byKey ? game.PressKey(Key::Escape) : game.Tap("Resume");
        game.Wait(1);
        EXPECT_FALSE(game.IsShown("Case"));
        EXPECT_FLOAT_EQ(volume("Level"), 0.6f);
        EXPECT_EQ(volume("MenuMusic"), 0);
        ASSERT_EQ(CameraManager2D::instance->currentView->Name(), "Hall") << "a press on the menu reached the room";
        EXPECT_THAT(game.SoundsPlayed(), Not(Contains("effects/knock")));

        game.Choose(beside);
        EXPECT_THAT(game.SoundsPlayed(), Contains("effects/knock"));
    }
}

TEST(Menu, APopupShieldsThePageAndEscapeClosesBoth) {
    MenuGame game;
    game.EnterRoom();
    game.Choose("MenuButton");
    game.Choose("Quit");
    // The quit popup is open, so this tap on a tab must not turn the page.
    game.Choose("HintsTab");
    EXPECT_TRUE(game.IsShown(kSettings));

    game.PressKey(Key::Escape);
    // Only three steps lie between the two presses, so the second comes before a popup has had the
    // usual time to settle. Afterwards the popup must be gone and the tab must answer again, which
    // shows that its shield went with it.
    game.Step(3);
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("QuitPopup"));
    game.Choose("HintsTab");
    EXPECT_TRUE(game.IsShown("HintsPage"));
    EXPECT_FALSE(game.IsShown(kSettings));
}

TEST(Menu, EachSliderChangesWhatIsHeard) {
    MenuGame game({.sound = SoundOutput::Recorded});
    game.EnterRoom();
    game.Choose("MenuButton");
    constexpr float kSilence = 0.001f;
    game.Wait(1);

    for (const char* row : {"Master", "Music"}) {
        // The first round leaves the master volume at 0, so it has to be raised again before the
        // music can be heard on its own. It then stays at 1 for the samples further down.
        Slide(game, "Master", 1);
        EXPECT_GT(Loudness(game), 10 * kSilence);
        Slide(game, row, 0);
        EXPECT_LT(Loudness(game), kSilence) << row;
        EXPECT_EQ(game.On(kSettings, fmt::format("Volumes/{}/Bell", row))->GetComponent<UIImage>()->sprite->Name(),
                  "ui/menu#bell-silent");
    }

    // With the music off, all that is left is the sample that a slider plays when it is let go.
    for (const char* row : {"Effects", "Voices"}) {
        // Clearing first makes the count below cover this one slide. By the time of the voices
        // round the effects are already at 0, so its sample can only be heard if it follows the
        // voices volume.
        game.SoundsPlayed().clear();
        Slide(game, row, 0.9f);
        const float loud = Loudness(game);
        EXPECT_THAT(game.SoundsPlayed(), testing::SizeIs(1));
        EXPECT_GT(loud, 10 * kSilence) << row;
        Slide(game, row, 0);
        EXPECT_LT(Loudness(game), kSilence) << row;
    }
}

// Each case pairs a change made through the menu with a check that reads the state anew, so the
// same check works before and after the restart. The changes pile up in one game, and the labels
// at the end rely on that.
TEST(Menu, EverySettingSurvivesACrashWithTheMenuOpen) {
    const auto settings = [] { return Assets::Load<GameSettings>("GameSettings"); };
    const struct {
        std::function<void(MenuGame&)> change;
        std::function<bool()> holds;
    } cases[] = {
        {[](MenuGame& game) { Slide(game, "Master", 0.5f); }, [&] { return settings()->MasterVolume() < 0.51f; }},
        {[](MenuGame& game) { Slide(game, "Music", 0); }, [&] { return settings()->MusicVolume() == 0; }},
        {[](MenuGame& game) { Slide(game, "Effects", 0); }, [&] { return settings()->SfxVolume() == 0; }},
        {[](MenuGame& game) { Slide(game, "Voices", 0); }, [&] { return settings()->VoicesVolume() == 0; }},
        {[](MenuGame& game) { game.Choose(game.On(kSettings, "Quality/Plate")); },
         [] { return Screen::QualityLevel() == 1 && Screen::TargetFrameRate() == 30; }},
        {[](MenuGame& game) { game.ChooseLanguage(kSettings, "Russian"); },
         [] { return Localisation::CurrentLanguage() == "Russian"; }},
        {[](MenuGame& game) { game.Choose(game.On(kSettings, "Display/Plate")); },
         [] { return Screen::Mode() == WindowMode::Windowed; }},
    };

    MenuGame game;
    game.EnterRoom();
    // The index in the trace comes from subtracting the array's address, so the loop must take
    // each case by reference; a copy would not lie in the array.
    for (const auto& setting : cases) {
        SCOPED_TRACE(&setting - cases);
        game.Choose("MenuButton");
        // The check has to fail first. If a default already met it, the case would prove nothing.
        ASSERT_FALSE(setting.holds());
        setting.change(game);
        EXPECT_TRUE(setting.holds());

        // The menu is still open here, so a setting that was written only on closing it would be
        // lost. From the second case on, the menu is opened in the main menu scene instead of the
        // room.
        game.RestartAfterCrash();
        game.Start();
        game.WaitUntil([] { return Scenes::Active().name == "1-MainMenu"; });
        game.Wait(1.3);
        EXPECT_TRUE(setting.holds());
    }

    game.Choose("MenuButton");
    EXPECT_NEAR(game.On(kSettings, "Volumes/Master/Slider")->GetComponent<UISlider>()->Value(), 0.5f, 0.01f);
    EXPECT_EQ(game.TextOf(game.On(kSettings, "LanguageValue")), "Русский");
    EXPECT_EQ(game.TextOf(game.On(kSettings, "DisplayValue")), "В окне");
    game.Choose("Quit");
    // Tapped without the wait that Choose adds, since the game is to end here.
    game.Tap(game.On("QuitPopup", "Confirm"));
    EXPECT_TRUE(game.HasQuit());
}

TEST(Menu, APhoneGetsItsOwnPagesWithNoDisplayModeAndNoQuit) {
    MenuGame game({.device = SimulatedDevice::Phone()});
    game.EnterRoom();
    game.Choose("MenuButton");
    const std::string page = "PhoneSettingsPage";

    EXPECT_TRUE(game.IsShown(page));
    EXPECT_FALSE(game.IsShown(kSettings));
    EXPECT_FALSE(game.IsShown("Quit"));
    EXPECT_FALSE(game.On(page, "Display")->IsActive());
    // The display row is switched off, but its place is still known. The quality row has moved up
    // into it, so a tap there must change the quality.
    game.Choose(game.On(page, "Display/Plate"));
    EXPECT_EQ(game.TextOf(game.On(page, "QualityValue")), "Low") << "the quality has taken that row";
}

TEST(Menu, HintsShowOnlyTheChosenChapter) {
    MenuGame game;
    game.EnterRoom();
    game.Choose("MenuButton");
    game.Choose("HintsTab");
    // Lists the active hints in the order of their siblings, so that a second hint left on would
    // make the comparison fail.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& text : game.On("HintsPage", "Nudges")->Children()) {
            if (text->IsActive()) names.push_back(text->Name());
        }
        return names;
    };

    EXPECT_THAT(shown(), ElementsAre("Invitation"));
    for (const auto& chapter : game.On("HintsPage", "Chapters")->Children()) {
        game.Tap(chapter);
        // A chapter's button and its hint differ in one word of the name: a button called
        // "Chapter3" would have to show "Nudge3" and nothing else. No wait follows the tap, so the
        // switch must be immediate.
        EXPECT_THAT(shown(), ElementsAre(std::regex_replace(chapter->Name(), std::regex("Chapter"), "Nudge")));
    }
}

TEST(Menu, LinksSuitThePlatformAndTheLanguage) {
    // The expected pages stand in the order in which the buttons are tapped, those of the about
    // page before those of the hints page. A page that two taps open, such as "rednote", is listed
    // twice.
    const struct {
        SimulatedDevice device;
        std::string twin;
        const char* language;
        std::vector<std::string> pages;
    } cases[] = {
        {SimulatedDevice::Desktop(),
         "",
         "English",
         {"review/steam", "developer/steam", "instagram", "facebook", "bluesky", "x", "tiktok", "discord"}},
        {SimulatedDevice::Tablet(),
         "",
         "Russian",
         {"review/app-store", "developer/app-store", "instagram", "vk", "bluesky", "x", "tiktok", "discord"}},
        {SimulatedDevice::Phone(),
         "Phone",
         "Chinese",
         {"review/google-play", "developer/google-play", "weibo", "rednote", "rednote"}},
    };
    for (const auto& test : cases) {
        MenuGame game({.device = test.device});
        game.EnterRoom();
        game.Choose("MenuButton");
        game.ChooseLanguage(test.twin + kSettings, test.language);
        game.Choose("Done");
        for (const std::string page : {"About", "Hints"}) {
            game.Choose(page + "Tab");
            // All buttons on the page are tapped, not just the known links, so one that opened
            // something unexpected would show up in the comparison.
            for (const auto& link : game.Find(test.twin + page + "Page")->GetComponentsInChildren<UIButton>()) {
                game.Tap(link);
            }
        }

        std::vector<std::string> expected;
        for (const std::string& page : test.pages) expected.push_back("https://example.org/brackwood/" + page);
        EXPECT_EQ(game.OpenedUrls(), expected);
    }
}

/// Every label that shows lies within its box and the screen, and has not been shrunk beyond reading.
void ExpectLegible(const char* root) {
    constexpr float kLeastShareOfScreen = 0.022f;
    for (const auto& label : TestGame::Find(root)->GetComponentsInChildren<TextLabel>()) {
        SCOPED_TRACE(label->Owner()->Path());
        // Spare room may fall to -0.5 to allow for rounding: a text 100.4 wide passes in a box of
        // 100, one 100.6 wide does not.
        const Vec2 spare = label->GetRect().ActualSize() - label->RenderedSize();
        const Rect box = label->GetRect().WorldRect();
        EXPECT_FALSE(label->Text().empty());
        EXPECT_GE(std::min(spare.x, spare.y), -0.5f);
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= Screen::Width() && box.max.y <= Screen::Height());
        // The size is measured as drawn, with the scale of all parents in it. On a screen 1080
        // high the least is 0.022 * 1080, or about 23.8.
        EXPECT_GE(label->FontSize() * label->Owner()->WorldScale().y, kLeastShareOfScreen * Screen::Height());
    }
}

TEST(Menu, EveryPageFitsInEveryLanguageOnEveryDevice) {
    // With this variable set to a folder, each page is also saved there as a picture.
    const char* shots = std::getenv("BRACKWOOD_MENU_SHOTS");
    for (const auto& [name, device] : {std::pair{"desktop", SimulatedDevice::Desktop()},
                                       {"tablet", SimulatedDevice::Tablet()},
                                       {"phone", SimulatedDevice::Phone()}}) {
        for (const char* language : {"English", "Russian", "Chinese"}) {
            const std::string scenario = fmt::format("{}-{}", name, language);
            SCOPED_TRACE(scenario);
            // Graphics are switched on only when pictures are wanted, so an ordinary run checks
            // the layout without drawing.
            MenuGame game({.device = device, .graphics = shots != nullptr});
            const std::string twin = name == std::string("phone") ? "Phone" : "";
            const auto check = [&](const char* root, const std::string& page) {
                ExpectLegible(root);
                if (shots) game.SaveScreenshot(fmt::format("{}/{}-{}.png", shots, scenario, page));
            };
            game.LoadScene("1-MainMenu");
            game.Wait(1.3);

            game.Choose("MenuButton");
            // The language comes first, so that all later pages are measured in it. Its popup
            // stays open after the choice, which lets it be checked before "Done" closes it.
            game.ChooseLanguage(twin + kSettings, language);
            check("LanguagePopup", "Language");
            game.Choose("Done");
            check("Case", "Settings");
            game.Choose("AboutTab");
            check("Case", "About");
            game.Choose("HintsTab");
            check("Case", "Hints");
            for (const auto& chapter : game.On(twin + "HintsPage", "Chapters")->Children()) {
                game.Choose(chapter);
                check("Case", chapter->Name());
            }
            for (const auto& [button, popup] : {std::pair{"NewGame", "ResetPopup"}, {"Quit", "QuitPopup"}}) {
                // A button that the device does not show has no popup to check, as with "Quit" on
                // a phone.
                if (!game.IsShown(button)) continue;
                game.Choose(button);
                check(popup, popup);
                game.Choose(game.On(popup, "Cancel"));
            }

            game.Choose("Resume");
            check("StartScreen", "Start");
            game.Tap("Start");
            game.Wait(1);
            // The letter is shown under the same root as the start screen, so the second check
            // sees different labels there.
            check("StartScreen", "Letter");
        }
    }
}

}  // namespace
}  // namespace Brackwood
