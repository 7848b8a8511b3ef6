/*
 * Tests saving and continuing as a whole: when a save is written and under which reason, what it
 * holds, how it is applied, and how damaged, foreign or linked files are handled. The usual path
 * is to load a scene, tap things, and then read the save as text or load it again. A load spans
 * several frames, and while it is being applied no save may overwrite the file, so several tests
 * step frame by frame. They share the latch puzzle with its three steps and the spoon with its
 * states 0 to 2.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_canvas.h"
#include "interaction/interactables/interactable_base.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "menus/game_settings.h"
#include "state/day_phase.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

using namespace testing;
namespace fs = std::filesystem;

using Saves = StoryTest;

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(Saves, AContinueBringsBackThePuzzleTheItemAndTheViewInSilence) {
    game.LoadScene("D1M");
    // Two taps on the latch make two steps, the third picks up the spoon and the last leads to the
    // pantry. The waits let each one finish before the next.
    for (const char* thing : {"Latch", "Latch", "Spoon", "LeftArrow"}) {
        game.Wait(1.5);
        game.Tap(thing);
    }
    game.Wait(1.5);
    game.Restart();
    EXPECT_EQ(SaveText(), R"({"puzzles":[{"Id":"latch","CurrentPuzzleStep":2,"MyCurrentState":1}],)"
                          R"("itemDefinitions":[{"itemName":"StorySpoon","stateIndex":1}],)"
                          R"("cameraViewPath":"Views/Pantry","sceneName":"D1M","sceneBuildIndex":3,)"
                          R"("hasHallwayDayPhase":false,"hallwayDayIndex":0,"hallwayPhase":0})");

    game.LoadScene("1-MainMenu");
    const auto mixer = Assets::Load<AudioMixer>("GameMixer");
    Loader()->LoadSceneWithFadeOnly(*Serializer::TryGetSavedSceneName(), true);
    // The spoon's state shows that the save has been applied. One frame later the lid must already
    // be at its end, without playing its movement.
    game.WaitUntil([] { return Spoon()->CurrentStateIndex() == 1; });
    game.Step();
    EXPECT_EQ(game.Find("Lid")->LocalPosition().y, 1);
    // Steps replayed by the load would make their sounds, so the effects have to stay muted for as
    // long as the overlay covers the screen.
    while (Loader()->mainGrp->alpha > 0) {
        ASSERT_EQ(mixer->Level("SfxVolume"), -80);
        game.Step();
    }
    game.Step(2);

    EXPECT_EQ(mixer->Level("SfxVolume"), 0);
    EXPECT_FALSE(TitleFrameUIManager::IsSingleSlotSaveTransitionActive());
    // The steps are replayed in order from the first, not jumped to.
    EXPECT_THAT(Puzzle()->replayed, ElementsAre(1, 2));
    EXPECT_FALSE(game.IsShown("Views/Hall/Spoon"));
    EXPECT_EQ(View(), "Pantry");
    // The way through the menu must not leave a second serializer behind, which would save
    // everything twice.
    EXPECT_EQ(World::FindAll<Serializer>().size(), 1u);
    EXPECT_TRUE(InventorySystem::instance->FindHeld(Spoon()));
}

TEST_F(Saves, EachTriggerSavesUnderItsReasonAndOnlyInGameplay) {
    game.LoadScene("1-MainMenu");
    WatchSaves();
    // In the menu there is no progress, so losing the focus must not write a file.
    game.SetFocus(false);
    game.SetFocus(true);
    EXPECT_FALSE(fs::exists(Serializer::GetSingleSlotSaveFilePath()));

    game.LoadScene("D1M");
    game.Wait(10);
    game.Tap("Latch");
    // The tap's save starts the timer over. Of the 29 seconds since the scene was loaded only 19
    // count, which is too few for a timed save.
    game.Wait(19);
    EXPECT_THAT(saves, ElementsAre("SceneLoaded:D1M", "Autosave:PuzzleUpdate"));

    saves.clear();
    // Now 21 seconds have passed since the last save, and the timer fires.
    game.Wait(2);
    for (bool away : {true, false}) game.SetPaused(away);
    for (bool away : {true, false}) game.SetFocus(!away);
    // Loading the same scene again is not a change of scene, and the list below has just one entry
    // for such a change.
    game.LoadScene("D1M");
    Spoon()->SetStateIndex(2);
    game.LoadScene("D1_Prologue");
    // Going to another scene puts the item back to its first state.
    EXPECT_EQ(Spoon()->CurrentStateIndex(), 0);
    game.Restart();
    EXPECT_THAT(saves,
                ElementsAre("Autosave:Timer", "Autosave:Pause", "ManualSave", "ManualSave", "OnApplicationFocusLost",
                            "ManualSave", "ManualSave", "SceneChanged:D1M->D1_Prologue", "OnApplicationQuit"));
}

TEST_F(Saves, ANewPhaseIsAutosavedUnderItsOwnReasonAndOnlyWithAutosaveOn) {
    game.WriteAsset("items/phase.yaml", "ItemDefinitionSO: {Phase: {stateNames: [Morning, Afternoon, Evening]}}");
    game.WriteScene("D1M", R"(
        - prefab: persistent
        - name: Phases
          components:
            - DayPhaseManager: {disableDayPhaseManagerForDemo: false}
            - DayPhaseKeeper: {manager: ., item: Phase}
            - ItemRepresenter: {item: Phase}
    )");
    game.LoadScene("D1M");
    WatchSaves();
    for (const DayPhase phase : {DayPhase::Afternoon, DayPhase::Evening}) {
        // The first change comes with autosave off and must not save. The second comes with it on,
        // so a single entry is expected.
        Serializer::instance->autoSaveEnabled = phase == DayPhase::Evening;
        DayPhaseManager::Find()->SetPhase(phase);
        game.Step();
    }

    EXPECT_THAT(saves, ElementsAre("Autosave:DayPhase"));
    // State 2 is Evening, so the item has followed the new phase before the save was written.
    EXPECT_THAT(SaveText(), HasSubstr(R"({"itemName":"Phase","stateIndex":2})"));
}

TEST_F(Saves, NoMomentOfAContinueOverwritesTheProgress) {
    game.LoadScene("D1M");
    game.Tap("Latch");
    Spoon()->SetStateIndex(1);
    Serializer::instance->SaveAllData();
    const std::string progress = SaveText();

    Loader()->LoadSceneWithFadeOnly("D1M", true);
    // Tries to save by a change of focus and by a direct call for as long as the overlay is up. At
    // first the new scene holds starting values, and one save of those would wipe out the
    // progress.
    for (bool focused = false; Loader()->titleFrameUI->IsActive(); focused = !focused) {
        game.SetFocus(focused);
        Serializer::instance->SaveAllData();
        ASSERT_EQ(SaveText(), progress);
    }
    WatchSaves();
    // Saving has to work again once the overlay has gone.
    game.Tap("Latch");
    EXPECT_THAT(saves, ElementsAre("Autosave:PuzzleUpdate"));
}

TEST_F(Saves, ADeletedGameStaysDeletedAndTheNextOneIsSaved) {
    game.LoadScene("D1M");
    Serializer::DeleteSingleSlotSave();
    Serializer::HoldSavesUntilNextScene();
    // Long enough for a timed save. The loss of focus and the change of scene that follow would
    // each save as well if the hold did not stop them.
    game.Wait(21);
    game.SetFocus(false);
    game.LoadScene("1-MainMenu");
    EXPECT_FALSE(Serializer::TryGetSavedSceneInfo());

    // The hold ends with the next gameplay scene, and progress there is written as usual.
    game.LoadScene("D1_Prologue");
    game.Tap("Latch");
    EXPECT_THAT(SaveText(), HasSubstr(R"("CurrentPuzzleStep":1)"));
}

TEST_F(Saves, ADirectLoadBringsItsSceneAndAFailedOneEnds) {
    game.LoadScene("1-MainMenu");
    game.WriteScene("D1_Prologue", "- {name: Broken, components: [{NoSuchThing: {}}]}");
    // The first scene does not exist, the second fails while it is built, and the third loads. It
    // comes last so that its view can be checked after the loop.
    for (const std::string scene : {"Gone", "D1_Prologue", "D1M"}) {
        WriteSave(fmt::format(R"({{"sceneBuildIndex":{},"cameraViewPath":"Views/Keyhole","sceneName":"{}"}})",
                              Scenes::BuildIndexOf(scene), scene));
        Serializer::instance->LoadAllData("", false);
        game.Step();
        // A known scene is still being applied one frame later and must be done, or given up,
        // after the second. The unknown one is refused before anything starts.
        EXPECT_EQ(Serializer::IsApplyingSaveData(), scene != "Gone");
        game.Step();
        EXPECT_FALSE(Serializer::IsApplyingSaveData());
    }
    EXPECT_TRUE(game.Logged("Loaded save for scene 'Gone' (index -1) which is not marked as gameplay"));
    EXPECT_TRUE(game.Logged("NoSuchThing"));
    game.Wait(1.5);
    EXPECT_EQ(View(), "Pantry");
}

TEST_F(Saves, StepsAreClampedAndWrongTypesSkipped) {
    game.LoadScene("D1M");
    const auto load = [&](const std::string& puzzle, const std::string& state) {
        WriteSave(R"({"sceneName":"D1M","sceneBuildIndex":3,"puzzles":[7,{"Id":"other"},{"Id":"latch",)" + puzzle +
                  R"(}],"itemDefinitions":[{"itemName":"StorySpoon","stateIndex":)" + state + "}]}");
        // Cleared before each load, so the count of replayed steps belongs to that load alone.
        Puzzle()->replayed.clear();
        Serializer::instance->LoadAllData("", false);
        return std::tuple(Puzzle()->CurrentPuzzleStep(), Puzzle()->replayed.size(), Spoon()->CurrentStateIndex());
    };
    // The step does not fit an int and is cut to the last one, 3. The spoon's 9 becomes 2.
    EXPECT_EQ(load(R"("CurrentPuzzleStep":99999999999)", "9"), std::tuple(3, 3u, 2));
    // Values of the wrong type are skipped, so the step and the state of the load before remain.
    EXPECT_EQ(load(R"("CurrentPuzzleStep":"two")", "[]"), std::tuple(3, 3u, 2));
    // A step below zero becomes 0, and then there is nothing to replay.
    EXPECT_EQ(load(R"("CurrentPuzzleStep":-4)", "1"), std::tuple(0, 0u, 1));
    // In state 0 the puzzle takes its step, but no steps are replayed.
    EXPECT_EQ(load(R"("CurrentPuzzleStep":2,"MyCurrentState":0)", "0"), std::tuple(2, 0u, 0));
    EXPECT_TRUE(game.Logged("wrong type under 'CurrentPuzzleStep'"));
    EXPECT_TRUE(game.Logged("Puzzle 'latch' has no step -4; it takes step 0."));

    // A state that is none of the three is refused, so the puzzle is set up as the enabled one it is.
    for (const char* state : {"-2147483648", "2147483647", "-1", "999999"}) {
        SCOPED_TRACE(state);
        // The load above left the puzzle in state 0, which would be kept when the saved state is
        // refused.
        Puzzle()->SetMyCurrentState(PuzzleBase::kEnabled);
        EXPECT_EQ(load(std::string(R"("CurrentPuzzleStep":2147483647,"MyCurrentState":)") + state, "0"),
                  std::tuple(3, 3u, 0));
        EXPECT_EQ(Puzzle()->MyCurrentState(), PuzzleBase::kEnabled);
        EXPECT_TRUE(game.Logged(std::string("Puzzle 'latch' has no state ") + state + "; it keeps state 1."));
        Serializer::instance->SaveAllData();
        // What is saved next holds the corrected values, so the bad ones do not come back with the
        // following load.
        EXPECT_THAT(SaveText(), HasSubstr(R"("CurrentPuzzleStep":3,"MyCurrentState":1)"));
    }
    EXPECT_TRUE(game.Logged("Puzzle 'latch' has no step 2147483647; it takes step 3."));
    EXPECT_TRUE(game.Logged("wrong type"));
}

TEST_F(Saves, ASaveOfNoGameplaySceneIsNoSave) {
    game.LoadScene("D1M");
    const int gameplay = Scenes::BuildIndexOf("D1M");
    // The menu under its own index, then names that are not gameplay under a gameplay index. A
    // good index alone must not let a save through.
    const std::pair<std::string, int> named[] = {
        {"1-MainMenu", Scenes::BuildIndexOf("1-MainMenu")}, {"1-MainMenu", gameplay}, {"D1_Intro", gameplay}};
    for (const auto& [scene, index] : named) {
        SCOPED_TRACE(scene + " " + std::to_string(index));
        WriteSave(fmt::format(R"({{"sceneName":"{}","sceneBuildIndex":{},"cameraViewPath":null}})", scene, index));
        Serializer::instance->LoadAllData("", true);
        game.Step(3);
        // The refused save leaves the player where they were, and its file is removed so that it
        // is not offered again.
        EXPECT_EQ(Scenes::Active().name, "D1M");
        EXPECT_FALSE(Serializer::IsApplyingSaveData());
        EXPECT_FALSE(fs::exists(Serializer::GetSingleSlotSaveFilePath()));
        EXPECT_TRUE(game.Logged(
            fmt::format("Loaded save for scene '{}' (index {}) which is not marked as gameplay", scene, index)));
    }
}

TEST_F(Saves, NoLinkOrFolderWhereADraftWasWrittenTurnsASaveAgainstThePlayer) {
    const fs::path folder = Serializer::GetSingleSlotSaveDirectory();
    const fs::path outside = game.DataFolder() / "Elsewhere" / "Precious.txt";
    Files::WriteText(outside, "precious");
    fs::create_directories(folder);
    // The link stands where the save's draft is written. Writing through it would overwrite the
    // file it points to.
    fs::create_symlink(outside, folder / "Game.json.tmp");
    fs::create_directory(folder / "Settings.json.tmp");

    game.LoadScene("D1M");
    game.Tap("Latch");
    Serializer::instance->ChangeSetting("Round", 1);
    game.Restart();

    EXPECT_EQ(Files::ReadText(outside, 1 << 20), "precious");
    // The status is taken without following links, so a save that had itself become a link would
    // fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Serializer::GetSingleSlotSaveFilePath())));
    EXPECT_THAT(SaveText(), HasSubstr(R"("Id":"latch","CurrentPuzzleStep":1)"));
    EXPECT_EQ(Files::ReadText(SettingsFile(), 1 << 20), R"({"Round":1})");
}

TEST_F(Saves, NoDamagedFileStopsTheGame) {
    const auto nested = [](int depth) { return Repeated("[", depth) + Repeated("]", depth); };
    // The last entries test size and depth: 300,000 empty puzzles, a string of 20 million
    // characters, and arrays 30,000 and 400,000 levels deep, on which a reader that calls itself
    // for every level could run out of stack.
    const std::string damaged[] = {
        "",
        " \n",
        "null",
        "[1]",
        R"({"puzzles":[{"Id":"lat)",
        "{\"sceneName\":\"\xff\xfe\"}",
        std::string(64, '\0'),
        R"({"puzzles":3,"itemDefinitions":{},"sceneName":[],"MasterVolume":{},"Fullscreen":0.5,"Language":null})",
        R"({"MasterVolume":1e999})",
        R"({"puzzles":[)" + Repeated("{},", 300'000) + "{}]}",
        R"({"a":")" + std::string(20'000'000, 'x') + "\"}",
        R"({"MusicVolume":)" + nested(30'000) + R"(,"b":1,"c":2})",
        R"({"puzzles":)" + nested(400'000) + R"(,"b":1})"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        game.RestartAfterCrash();
        WriteSave(text);
        // The same text stands in for both files, so the save and the settings are each read with
        // every kind of damage.
        Files::WriteText(SettingsFile(), text);
        game.LoadScene("1-MainMenu");
        EXPECT_FALSE(Serializer::TryGetSavedSceneInfo());
        Serializer::instance->LoadAllData("", false);
        EXPECT_FALSE(Serializer::IsApplyingSaveData());
        // The damaged settings are replaced by a file with the default volume, so one bad file
        // does not spoil later starts.
        Assets::Load<GameSettings>("GameSettings")->SaveNow();
        EXPECT_THAT(Files::ReadText(SettingsFile(), 1 << 20), HasSubstr(R"("MasterVolume":1.0)"));
        // Entering gameplay writes a new save over the damaged one.
        game.LoadScene("D1M");
        EXPECT_EQ(Serializer::TryGetSavedSceneName(), "D1M");
    }
    EXPECT_TRUE(game.Logged("Failed reading Settings.json"));
    EXPECT_TRUE(game.Logged("Failed reading the save"));
    EXPECT_TRUE(game.Logged("not marked as gameplay"));
    EXPECT_TRUE(game.Logged("Forcing new save."));
}

TEST_F(Saves, AProcessKilledWhileItSavesLeavesFilesThatLoad) {
    game.LoadScene("D1M");
    Serializer::instance->ChangeSetting("Round", 0);
    for (int round = 0; round < 60; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The parent skips this loop. The child saves without end until it is killed, going
        // through steps 1 to 3.
        for (int step = 0; child == 0; ++step) {
            Puzzle()->SetCurrentPuzzleStep(1 + step % 3);
            Serializer::instance->ChangeSetting("Round", round);
            // One byte tells the parent that the save and the settings of this round have been
            // written at least once.
            if (step == 0 && write(saving[1], "!", 1) != 1) _exit(1);
        }
        // The parent gives up its own end for writing, so the read below returns instead of
        // waiting forever if the child has died.
        close(saving[1]);
        char sign;
        EXPECT_EQ(read(saving[0], &sign, 1), 1);
        close(saving[0]);
        // The kill comes a little later each round, from 0 up to 2183 microseconds, to hit
        // different moments of a save.
        usleep(round * 37);
        kill(child, SIGKILL);
        // The child must be gone before the files are read, or it could still be changing them.
        waitpid(child, nullptr, 0);

        ASSERT_EQ(Serializer::TryGetSavedSceneName(), "D1M");
        // Since the byte came after the first write, the file has to hold exactly this round,
        // neither the last one nor a part of a text.
        ASSERT_EQ(Files::ReadText(SettingsFile(), 1 << 20), fmt::format(R"({{"Round":{}}})", round));
    }
    RestartAndContinue();
    EXPECT_THAT(Puzzle()->replayed, Not(IsEmpty()));
}

TEST_F(Saves, PruningSparesTheSettingsAndFollowsNoLink) {
    const fs::path folder = Serializer::GetSingleSlotSaveDirectory();
    const fs::path outside = game.DataFolder() / "Elsewhere" / "Precious.json";
    // Other json files count as old saves, in subfolders too. The settings are spared even when
    // their name is in capitals.
    const std::vector<fs::path> stale{folder / "Old.json", folder / "Level" / "Game.json"};
    const std::vector<fs::path> kept{folder / "SETTINGS.json", folder / "Notes.txt", outside};
    for (const auto& file : stale) Files::WriteText(file, "{}");
    for (const auto& file : kept) Files::WriteText(file, "{}");
    fs::create_directory_symlink(outside.parent_path(), folder / "Link");
    fs::create_symlink(outside, folder / "Link.json");
    // Opening a pipe that nobody writes to would block, so pruning has to pass it by without
    // reading it.
    ASSERT_EQ(mkfifo((folder / "Pipe.json").c_str(), 0600), 0);

    // Loading a gameplay scene is what starts the pruning.
    game.LoadScene("D1M");

    for (const auto& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::is_symlink(folder / "Link.json"));
    EXPECT_TRUE(fs::is_fifo(folder / "Pipe.json"));
}

TEST_F(Saves, ASaveFolderThatIsALinkIsSavedInButNeverPruned) {
    const fs::path elsewhere = game.DataFolder() / "Elsewhere";
    const std::vector<fs::path> theirs{elsewhere / "Theirs.json", elsewhere / "Deeper" / "Theirs.json"};
    for (const auto& file : theirs) Files::WriteText(file, "{}");
    // Only the parent is created, so that the link can take the place of the save folder itself.
    fs::create_directories(Serializer::GetSingleSlotSaveDirectory().parent_path());
    fs::create_directory_symlink(elsewhere, Serializer::GetSingleSlotSaveDirectory());

    game.LoadScene("D1M");
    game.Tap("Latch");
    Serializer::instance->SaveAllData();

    for (const auto& file : theirs) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_THAT(SaveText(), HasSubstr(R"("CurrentPuzzleStep":1)"));
    EXPECT_TRUE(game.Logged("is reached through a link, so no old saves are pruned in it."));
    // Several saves are made in this test, but the reason for not pruning is logged once.
    EXPECT_THAT(game.LogLines(), Contains(HasSubstr("reached through a link")).Times(1));
}

TEST_F(Saves, APuzzleCompletesWithItsPartsAndTakesThemAlongWhenDisabled) {
    game.LoadScene("D1M");
    const auto latch = game.Get<InteractableBase>("Latch");
    Puzzle()->CheckComplete();
    // The latch is not finished yet, so asking alone does not complete the puzzle.
    EXPECT_EQ(Puzzle()->MyCurrentState(), PuzzleBase::kEnabled);

    latch->IsFinished = true;
    // Setting the flag is not enough to tell the puzzle; raising the event makes it look at its
    // parts again.
    latch->onInteractableComplete.Raise(true, latch);
    EXPECT_EQ(Puzzle()->MyCurrentState(), PuzzleBase::kComplete);

    Puzzle()->SetEnabled(false);
    Puzzle()->SetEnabled(true);
    // Disabling drops the completed state, and enabling brings the puzzle back as merely enabled.
    // The latch was switched off with it and stays off.
    EXPECT_EQ(Puzzle()->MyCurrentState(), PuzzleBase::kEnabled);
    EXPECT_FALSE(latch->IsEnabled());
}

TEST_F(Saves, AHallwaySaveSetsItsDayAndPhaseAFrameBeforeItsView) {
    game.LoadScene("D1M");
    bool loaded = false;
    Serializer::instance->onDataLoaded.Add(Puzzle().Get(), [&] { loaded = true; });
    Serializer::instance->DeserializeGameDataFromJson(
        R"({"sceneName":"Day_1-3_Hallway","cameraViewPath":"Views/Pantry",)"
        R"("hasHallwayDayPhase":true,"hallwayDayIndex":0,"hallwayPhase":2})");
    // The phase is already set when the call returns, so the objects that belong to it are shown,
    // while the view and the loaded event are still to come.
    EXPECT_TRUE(game.IsShown("Candles"));
    EXPECT_FALSE(loaded);
    game.WaitUntil([&] { return loaded && View() == "Pantry"; });
}

}  // namespace
}  // namespace Brackwood
