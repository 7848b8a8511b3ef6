/*
 * Boots the game to its start screen and checks what the Start button offers there: a new game
 * when no usable save exists, otherwise a continue. The tests tap and choose their way through the
 * menus and read back the button's text, the log and the presence of the single save file. That
 * file is what one run hands to the next, so a test of a saved game first plays or writes a save,
 * then boots, then looks. The last tests erase a game from the menu and check that nothing of it
 * lives on into the next one.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "devtools/replay/replay_recorder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_canvas.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"
#include "menus/menu_fixture.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

bool HasSave() {
    return std::filesystem::exists(Serializer::GetSingleSlotSaveFilePath());
}

double WaitForScene(TestGame& game, const std::string& name) {
    return game.WaitUntil([&] { return Scenes::Active().name == name; });
}

void BootToStartScreen(TestGame& game) {
    game.Start();
    EXPECT_NEAR(WaitForScene(game, "1-MainMenu"), 8, 0.15);
    // The button fades in after the scene opens. The first test shows that a press 0.9 seconds in
    // is still refused, so this waits 1.3 before anything is tapped.
    game.Wait(1.3);
}

TEST(StartScreen, ANewGameShowsTheLetterAndThenTheIntro) {
    MenuGame game;
    game.Start();
    WaitForScene(game, "1-MainMenu");
    game.Wait(0.9);
    game.Choose("Start");
    EXPECT_EQ(game.Get<UIGroup>("Information")->alpha, 0) << "the button was still fading in";
    EXPECT_EQ(game.TextOf(game.Find("Start")), "New game");
    EXPECT_THAT(game.SoundsPlayed(), testing::IsSupersetOf({"ui/game-title", "music/start-screen"}));

    game.Tap("Start");
    game.Wait(0.7);
    game.Tap("Accept");
    game.Wait(2);
    EXPECT_EQ(Scenes::Active().name, "1-MainMenu") << "the letter was still fading in";

    game.Tap("Accept");
    game.Tap("Accept");
    WaitForScene(game, "D1_Intro");
}

TEST(StartScreen, ContinuesASavedGameWhereItWasLeft) {
    MenuGame game;
    game.EnterRoom();
    game.Tap("Doorway");
    game.Wait(2);
    game.Restart();

    BootToStartScreen(game);
    EXPECT_EQ(game.TextOf(game.Find("Start")), "Continue");
    game.Tap("Start");
    game.Tap("Start");
    WaitForScene(game, "D1M");
    game.Wait(3);
    EXPECT_EQ(CameraManager2D::instance->currentView->Name(), "Closet");
}

TEST(StartScreen, DropsASaveOfASceneThatIsGone) {
    MenuGame game;
    game.EnterRoom();
    game.Restart();
    const auto file = Serializer::GetSingleSlotSaveFilePath();
    const std::string save = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    // The name changes but the build index stays as D1M's, which is why the expected message pairs
    // 'Attic' with 5. The old text was read into a string beforehand, because opening the file for
    // writing empties it.
    std::ofstream(file) << std::regex_replace(save, std::regex("D1M"), "Attic");

    BootToStartScreen(game);
    EXPECT_TRUE(game.Logged("The save names 'Attic' (index 5), which is no gameplay scene"));
    EXPECT_FALSE(HasSave());
    EXPECT_EQ(game.TextOf(game.Find("Start")), "New game");
}

TEST(StartScreen, DropsASaveThatNamesNoGameplaySceneAndOffersANewGame) {
    // A pair holds the name in the save and the scene whose index goes with it. One bad half is
    // enough to refuse the save: the last case names the gameplay scene D1M but carries the index
    // of D1_Intro.
    const std::pair<const char*, const char*> named[] = {
        {"1-MainMenu", "1-MainMenu"}, {"1-MainMenu", "D1M"}, {"D1_Intro", "D1M"}, {"D1M", "D1_Intro"}};
    for (const auto& [scene, indexOf] : named) {
        SCOPED_TRACE(std::string(scene) + " at the index of " + indexOf);
        MenuGame game;
        const std::string save = fmt::format(R"({{"sceneName":"{}","sceneBuildIndex":{},"cameraViewPath":null}})",
                                             scene, Scenes::BuildIndexOf(indexOf));
        // A file stream creates no folders, so without this the write could fail silently and the
        // test would boot with no save at all.
        std::filesystem::create_directories(Serializer::GetSingleSlotSaveDirectory());
        std::ofstream(Serializer::GetSingleSlotSaveFilePath()) << save;

        BootToStartScreen(game);
        EXPECT_TRUE(game.Logged(fmt::format("The save names '{}' (index {}), which is no gameplay scene", scene,
                                            Scenes::BuildIndexOf(indexOf))));
        EXPECT_FALSE(HasSave());
        EXPECT_EQ(game.TextOf(game.Find("Start")), "New game");
    }
}

TEST(StartScreen, NothingBringsAnErasedGameBackDuringTheFade) {
    MenuGame game;
    game.EnterRoom();
    game.Choose("MenuButton");
    game.Choose("NewGame");
    game.Choose(game.On("ResetPopup", "Cancel"));
    ASSERT_TRUE(HasSave());

    // A short autosave time gives a write many chances to happen during the fade. The changes of
    // focus and pause below add further moments at which the erased game might be saved again.
    Serializer::instance->autoSaveTime = 0.1f;
    game.Choose("NewGame");
    game.Tap(game.On("ResetPopup", "Confirm"));
    game.SetFocus(false);
    game.SetPaused(true);
    game.SetPaused(false);
    game.SetFocus(true);
    WaitForScene(game, "1-MainMenu");
    game.Wait(3);
    EXPECT_FALSE(HasSave());
    EXPECT_EQ(game.TextOf(game.Find("Start")), "New game");

    game.EnterRoom();
    EXPECT_TRUE(HasSave()) << "the next game is saved again";
}

TEST(StartScreen, StartingOverFromItsOwnMenuOffersANewGame) {
    MenuGame game;
    game.EnterRoom();
    game.Restart();
    BootToStartScreen(game);

    game.Choose("MenuButton");
    game.Choose("NewGame");
    game.Tap(game.On("ResetPopup", "Confirm"));
    EXPECT_EQ(game.TextOf(game.Find("Start")), "New game");

    game.Wait(4);
    game.Tap("Start");
    game.Wait(1);
    game.Tap("Accept");
    WaitForScene(game, "D1_Intro");
}

TEST(StartScreen, ANewGameBeginsTheTestersReplayLogAfresh) {
    MenuGame game;
    game.EnterRoom();
    game.Tap("Doorway");
    const auto recorder = TestGame::Get<ReplayRecorder>();
    ASSERT_FALSE(recorder->Steps().empty());

    game.Choose("MenuButton");
    game.Choose("NewGame");
    game.Tap(game.On("ResetPopup", "Confirm"));
    game.Wait(4);
    game.Tap("Start");
    game.Wait(1);
    EXPECT_FALSE(recorder->Steps().empty()) << "nothing is lost before the new game begins";
    // Steps recorded from here on carry this frame number or a later one, so a single older step
    // left in the log gives away that it was not cleared.
    const int begun = Time::Frame();
    game.Tap("Accept");
    WaitForScene(game, "D1_Intro");
    for (const ReplayStep& step : recorder->Steps()) EXPECT_GE(step.frame, begun) << step.message;
}

}  // namespace
}  // namespace Brackwood
