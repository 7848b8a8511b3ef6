/*
 * Plays title cards, plain fades and scene loads in the running game and checks the picture, the
 * active scene and the input block as time goes by. The fixture opens D1_Prologue before each
 * test; from there a transition starts through the scene's Exit trigger or by a direct call on the
 * loader. Game time is then advanced by a set wait or until a scene or the overlay changes, so
 * each expected time counts from the waits before it.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "flow/title_frame_trigger.h"
#include "interaction/input/interaction_manager.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

using namespace testing;
using CardPhase = TitleFrameUIManager::DayPhase;

class TitleFrame : public StoryTest {
protected:
    TitleFrame() { game.LoadScene("D1_Prologue"); }

    void Leave() { game.Get<TitleFrameTrigger>("Exit")->DisplaySmart(); }
    // Returns the game time that passed before the scene became active, which callers compare with
    // the length of a fade or card.
    double WaitForScene(const std::string& name) {
        return game.WaitUntil([&] { return Scenes::Active().name == name; });
    }
};

TEST_F(TitleFrame, AFullCardShowsDayPhaseAndTitleAndHandsThePhaseOn) {
    EXPECT_FALSE(game.IsShown("Candles"));
    // A state other than 0 is set first, so that the reset can be seen: it is still 2 while the
    // card shows and 0 once D1M has opened.
    Spoon()->SetStateIndex(2);
    Leave();
    // The load begun by Leave() is still pending, so this one has to be dropped; if it replaced
    // the first, the wait for D1M below would fail.
    Loader()->LoadSceneWithFadeOnly("1-MainMenu", false);
    EXPECT_TRUE(game.Logged("Scene load already pending, ignoring new request to load '1-MainMenu'."));

    game.Wait(3);
    EXPECT_EQ(Loader()->dayIndexTxt->Text(), "The First Day");
    EXPECT_EQ(Loader()->dayIndexGrp->alpha, 1);
    game.Wait(7);
    EXPECT_EQ(View(), "DayTransitionView");
    EXPECT_EQ(Loader()->dayPhaseLbl->Text(), "Evening");
    EXPECT_EQ(Loader()->mainGrp->alpha, 0);
    EXPECT_EQ(Spoon()->CurrentStateIndex(), 2);

    // Ten seconds have been waited already, so the scene changes about 24 seconds after the
    // trigger.
    EXPECT_NEAR(WaitForScene("D1M"), 14, 0.1);
    WaitForOverlay();
    EXPECT_THAT(game.SoundsPlayed(), Contains("ui/title-card"));
    EXPECT_EQ(Spoon()->CurrentStateIndex(), 0);
    EXPECT_TRUE(game.IsShown("Candles"));
    EXPECT_EQ(View(), "Hall");
    EXPECT_EQ(Serializer::TryGetSavedSceneName(), "D1M");
}

TEST_F(TitleFrame, NoPressReachesTheNewSceneBehindTheBlack) {
    Loader()->LoadSceneWithFadeOnly("D1M", false);
    EXPECT_NEAR(WaitForScene("D1M"), 1, 0.05);
    // D1M is active by now but still covered. The same tap is repeated after the overlay has gone,
    // which shows that the block stopped the first one and not the latch itself.
    game.Wait(0.5);
    EXPECT_TRUE(InteractionManager::instance->HasUIBlockReason(E_UIBlockReason::TitleTransition));
    game.Tap("Latch");
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 0);

    WaitForOverlay();
    game.Tap("Latch");
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
}

TEST_F(TitleFrame, ASkipIsLockedAtFirstAndThenEndsTheDaySequenceToo) {
    Leave();
    // The first tap falls inside the lock and is not remembered: 0.7 seconds later the prologue is
    // still active. The second tap, at about 3.2 seconds, changes the scene with no further wait.
    game.Wait(2.5);
    game.Tap({100, 100});
    game.Wait(0.7);
    EXPECT_EQ(Scenes::Active().name, "D1_Prologue");

    game.Tap({100, 100});
    EXPECT_EQ(Scenes::Active().name, "D1M");
    EXPECT_EQ(Loader()->dayIndexGrp->alpha, 0);
    game.Wait(4);
    EXPECT_EQ(View(), "Hall");
    EXPECT_FALSE(InteractionManager::instance->IsUIBlocked());
}

TEST_F(TitleFrame, APhaseCardOverTheRunningSceneReturnsToTheRoom) {
    Loader()->DisplayTitleFrame({"LanguageName"}, CardPhase::Night, TitleFrameUIManager::kNoDay);
    game.Wait(2);
    EXPECT_EQ(View(), "DayTransitionView");
    EXPECT_FALSE(game.Get<UICanvas>("Hud")->IsEnabled());
    WaitForOverlay();
    EXPECT_EQ(View(), "Hall");
    EXPECT_TRUE(game.Get<UICanvas>("Hud")->IsEnabled());
}

TEST_F(TitleFrame, AScriptedCardIsACutsceneThatMovesTheCameraBehindTheBlack) {
    // The path is set before the card starts. The view must change while mainGrp is fully opaque,
    // or the player would see the camera jump.
    Loader()->SetTargetCameraViewPath("Pantry");
    Loader()->DisplayTitleFrameDemo({"LanguageName"}, CardPhase::None, TitleFrameUIManager::kNoDay, {});
    EXPECT_TRUE(InteractionManager::IsInCutscene());
    game.WaitUntil([] { return View() == "Pantry"; });
    EXPECT_EQ(Loader()->mainGrp->alpha, 1);
    WaitForOverlay();
    EXPECT_FALSE(InteractionManager::IsInCutscene());
}

TEST_F(TitleFrame, AQueuedPhaseWaitsForItsSceneAndAFrozenManagerIgnoresChanges) {
    // The phase is queued for D1M, so loading D1_Prologue in between must neither apply it nor use
    // it up: the day stays 1 there and becomes 3 in D1M.
    Loader()->QueuePostLoadDayPhase(3, 7, DayPhase::Night);
    game.LoadScene("D1_Prologue");
    EXPECT_EQ(DayPhaseManager::Instance->CurrentDay(), 1);
    game.LoadScene("D1M");
    EXPECT_EQ(DayPhaseManager::Instance->CurrentDay(), 3);

    DayPhaseManager::Instance->SetDay(2);
    // Set after SetDay(2), so that just the SetDayPhase call below meets a frozen manager. Candles
    // staying shown is the sign that Morning was ignored.
    DayPhaseManager::Instance->disableDayPhaseManagerForDemo = true;
    DayPhaseManager::Instance->SetDayPhase(1, DayPhase::Morning);
    EXPECT_TRUE(game.IsShown("Candles"));
}

TEST_F(TitleFrame, TheOverlayLiftsWhenTheSceneIsMissingOrTheSaveIsNeverApplied) {
    Loader()->LoadSceneWithFadeOnly("Gone", false);
    WaitForOverlay();
    EXPECT_TRUE(game.Logged("There is no scene 'Gone'"));
    EXPECT_FALSE(InteractionManager::instance->IsUIBlocked());

    // With the slot deleted there is nothing to apply, and the transition has to end by itself,
    // after about 13 seconds, instead of holding the overlay for ever.
    Serializer::DeleteSingleSlotSave();
    Loader()->LoadSceneWithFadeOnly("1-MainMenu", true);
    EXPECT_NEAR(game.WaitUntil([] { return !TitleFrameUIManager::IsSingleSlotSaveTransitionActive(); }), 13, 0.2);
    EXPECT_TRUE(game.Logged("Save file not found"));
}

TEST_F(TitleFrame, PlainFadesCoverTheRoomAndUncoverIt) {
    Loader()->FadeToBlack(0.5f);
    // Much longer than the fade of half a second, to show that the black stays until FadeFromBlack
    // is called.
    game.Wait(2);
    EXPECT_EQ(Loader()->mainGrp->alpha, 1);
    EXPECT_TRUE(Loader()->mainGrp->blocksRaycasts);

    Loader()->FadeFromBlack(0.5f);
    EXPECT_NEAR(game.WaitUntil([] { return !Loader()->titleFrameUI->IsActive(); }), 0.5, 0.05);
    game.Tap("Latch");
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
}

TEST_F(TitleFrame, ATriggerLoadsByBuildIndexAndSaysWhatItLacks) {
    const auto exit = game.Get<TitleFrameTrigger>("Exit");
    exit->sceneLoadMode = TitleFrameSceneLoadMode::BuildIndex;
    exit->sceneBuildIndex = -1;
    exit->TriggerSceneLoadFadeOnly();
    EXPECT_TRUE(game.Logged("but Build Index is < 0."));
    EXPECT_TRUE(game.Logged("TitleFrameTrigger on 'Exit' has no scene to load!"));

    exit->sceneBuildIndex = 3;
    // Without a day the card's values are skipped and nothing is handed to the new scene. Candles
    // therefore stay hidden in D1M, where a full card leaves them shown.
    exit->titleFrameData.dayIndex = TitleFrameUIManager::kNoDay;
    exit->DisplayTitleOnly();
    EXPECT_TRUE(game.Logged("are -1 (skipping)."));
    EXPECT_NEAR(WaitForScene("D1M"), Loader()->duration, 0.1);
    EXPECT_FALSE(game.IsShown("Candles"));
}

}  // namespace
}  // namespace Brackwood
