/*
 * Records play as a list of steps and plays such lists back, judging both by the state of the
 * latch puzzle and the spoon. In the JSON, type 3 is a change of an item's state and type 4 a
 * change of a puzzle's step. The recorder listens without being started, so the recording tests
 * act on the game and then read Steps or the saved file; the playback tests load JSON first and
 * then call Play or StepNext. The last test covers StateLogger, which writes the same line without
 * a cause.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_recorder.h"
#include "engine/platform/files.h"
#include "interaction/interactables/interactable_base.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// With a known cause, the recorder adds it behind this text, as in " via 'Latch'".
constexpr const char* kSpoonCarried =
    "<color=#FFD933>[ITEM STATE]</color> StorySpoon <color=#73D9FF>InWorld</color> > <color=#73D9FF>Carried</color>";

class Replay : public StoryTest {
protected:
    Replay() {
        game.LoadScene("D1_Prologue");
        game.Wait(1);
        Playback()->autoPlayOnLoad = false;
    }

    static Ref<ReplayRecorder> Recorder() { return TestGame::Get<ReplayRecorder>(); }
    static Ref<ReplayPlayer> Playback() { return TestGame::Get<ReplayPlayer>(); }

    static std::vector<ReplayStep> StepsOf(StepType type) {
        std::vector<ReplayStep> steps = Recorder()->Steps();
        std::erase_if(steps, [&](const ReplayStep& step) { return step.type != type; });
        return steps;
    }
};

TEST_F(Replay, APressIsRecordedAndAnswersForTheChangesThatSoonFollow) {
    game.Tap("Latch");
    game.Wait(0.2);
    Spoon()->SetStateIndex(1);
    // Repeats the state without a change, which must not become a third item step.
    Spoon()->Broadcast();
    game.Wait(0.3);
    // Comes half a second after the press, too late to be put down to the latch, while the change
    // after 0.2 seconds still is.
    Spoon()->SetStateIndex(2);

    EXPECT_THAT(StepsOf(StepType::InteractionStarted),
                ElementsAre(Field(&ReplayStep::message, "[INTERACT START] Latch")));
    EXPECT_EQ(StepsOf(StepType::InteractionCompleted).size(), 2);
    const auto items = StepsOf(StepType::ItemStateChanged);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].message, kSpoonCarried + std::string(" via 'Latch'"));
    EXPECT_EQ(items[0].causeInteractableId, game.Get<InteractableBase>("Latch")->Id);
    EXPECT_EQ(items[1].causeInteractableName, "");
    EXPECT_EQ(items[1].frame - items[0].frame, 18);
    const auto isSpoonCarried = [](const std::string& line) { return line.starts_with(kSpoonCarried); };
    EXPECT_EQ(std::ranges::count_if(game.LogLines(), isSpoonCarried), 1) << "each change is one line";
}

TEST_F(Replay, TheFileHasItsKeysInOrderAndAFailureToWriteItIsReported) {
    game.Tap("Latch");
    const auto file = game.DataFolder() / "log.json";
    const auto outside = game.DataFolder() / "Elsewhere" / "Precious.txt";
    Files::WriteText(outside, "precious");
    // A link waits at the name with ".tmp" added. Saving must not write through it, so the text
    // outside has to stay as it is.
    std::filesystem::create_symlink(outside, file.string() + ".tmp");

    Recorder()->SaveJsonTo(file.string());
    Recorder()->SaveJsonTo((file / "below a file").string());

    EXPECT_TRUE(game.Logged("Failed to save replay log: "));
    EXPECT_EQ(Files::ReadText(outside, 1 << 20), "precious");
    // The ordered kind of JSON keeps the keys as the file has them; nlohmann::json would sort them
    // and hide a wrong order.
    auto step = nlohmann::ordered_json::parse(Files::ReadText(file, 1 << 20)).at("steps").at(0);
    step["frame"] = step["time"] = step["message"] = 0;
    EXPECT_EQ(step.dump(), R"({"type":4,"frame":0,"time":0,"message":0,"interactableName":"","interactableId":"",)"
                           R"("causeInteractableName":"","causeInteractableId":"","puzzleName":"Latch",)"
                           R"("puzzleId":"latch","puzzlePrev":"0","puzzleCurr":"1","itemName":"","itemPrev":"",)"
                           R"("itemCurr":""})");
}

TEST_F(Replay, RecordingGoesOnInTheNextSceneAndAfterASaveIsApplied) {
    game.Tap("Latch");
    game.LoadScene("D1M");
    game.Wait(1);
    game.Tap("Latch");
    EXPECT_EQ(StepsOf(StepType::PuzzleStepChanged).size(), 2);

    for (const bool reloadsScene : {true, false}) {
        // The tap of the round before left the spoon Carried; back in the world it can be taken
        // again, and the save holds that state.
        Spoon()->SetStateIndex(0);
        Serializer::instance->SaveGameDataToDisk("ManualSave");
        Serializer::instance->LoadAllData(Serializer::GetSingleSlotSaveFilePath().string(), reloadsScene);
        game.Wait(1);
        Recorder()->ClearLog();

        game.Tap("Spoon");
        game.Wait(2);

        EXPECT_THAT(StepsOf(StepType::ItemStateChanged), ElementsAre(Field(&ReplayStep::itemCurr, "Carried")));
    }
}

TEST_F(Replay, StepsComeAnIntervalApartEvenWhileTheGameIsFrozen) {
    // The second step's id matches no puzzle, so the player must fall back on the name.
    Playback()->LoadFromJson(R"({"steps": [{"type": 4, "puzzleId": "latch", "puzzleCurr": "1"},
                                           {"type": 4, "puzzleId": "gone", "puzzleName": "Latch", "puzzleCurr": "2"},
                                           {"type": 3, "itemName": "StorySpoon", "itemCurr": "Placed"}]})");
    // Stops game time, so the interval has to be counted in time that ignores the scale.
    Time::SetScale(0);

    Playback()->Play(0.5f);
    // The first step is due at once and the second after 0.5 seconds, so 0.4 sees step 1 and 0.6
    // sees step 2.
    game.Wait(0.4);
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
    game.Wait(0.2);
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 2);

    Playback()->Pause();
    game.Wait(2);
    // The index is that of the next step to be played, so after two steps and a pause it stays at
    // 2.
    EXPECT_EQ(Playback()->CurrentIndex(), 2);

    Playback()->Play();
    EXPECT_EQ(Spoon()->CurrentStateName(), "Placed");
    game.WaitUntil([] { return !Playback()->IsPlaying(); }, 1);
}

TEST_F(Replay, AStepBeyondThePuzzlesStepsIsClamped) {
    // The latch has steps 0 to 3. The largest 32-bit number has to be clamped to 3 and -5 to 0,
    // and the warning still names the number asked for.
    Playback()->LoadFromJson(R"({"steps": [{"type": 4, "puzzleId": "latch", "puzzleCurr": "2147483647"},
                                           {"type": 4, "puzzleId": "latch", "puzzleCurr": "-5"}]})");
    Playback()->StepNext();
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 3);
    Playback()->StepNext();
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 0);
    EXPECT_TRUE(game.Logged("ReplayPlayer: Puzzle 'latch' has no step 2147483647; it takes step 3."));
    EXPECT_TRUE(game.Logged("ReplayPlayer: Puzzle 'latch' has no step -5; it takes step 0."));
}

TEST_F(Replay, ALogThatIsNoPlainFileOrIsTooLongIsRefusedAtOnce) {
    const auto file = game.DataFolder() / "Replay.json";
    // A pipe without a writer, a link to a device without end, and a file of 100 MiB that holds
    // nothing but zeros.
    const std::function<void()> obstacles[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
        [&] {
            Files::WriteText(file, "");
            std::filesystem::resize_file(file, 100 << 20);
        },
    };
    alarm(10);  // A read that waited for a pipe's writer would never end.
    for (const auto& obstacle : obstacles) {
        std::filesystem::remove(file);
        obstacle();
        Playback()->LoadFromFile("Replay.json");
        EXPECT_EQ(Playback()->StepCount(), 0);
    }
    // Takes the alarm back; it would otherwise end the test program in a later test.
    alarm(0);
    EXPECT_TRUE(game.Logged("ReplayPlayer: Failed to read file: "));
    EXPECT_THAT(game.LogLines(), Contains(HasSubstr("Failed to read file")).Times(3));
}

TEST_F(Replay, ALogThatASceneNamesIsPlayed) {
    game.WriteAsset("replays/latch.json", R"({"steps": [{"type": 4, "puzzleId": "latch", "puzzleCurr": "3"}]})");
    game.LoadSceneText(R"(
        - name: Latch
          components:
            - LatchPuzzle: {Id: latch}
            - ReplayPlayer: {recordingJson: replays/latch.json}
            - Trigger: {calls: [{call: ReplayPlayer.PlayFromAssignedJson}]}
    )");
    game.Step();

    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 3);
}

TEST_F(Replay, WhatCannotBePlayedIsReportedAndChangesNothing) {
    const auto logOf = [](const std::string& step) { return R"({"steps": [{)" + step + "}]}"; };
    // A row pairs a log with the start of the message it must cause. The case of a state's name
    // counts, so "placed" is no state, and "2x" is refused although it begins with a number.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Empty JSON."},
        {"{", "Failed to parse JSON. "},
        {R"({"steps": 3})", "Failed to parse JSON. "},
        {logOf(R"("type": "three")"), "Failed to parse JSON. "},
        {"[]", "No steps found in JSON."},
        {logOf(R"("type": 3)"), "Item step missing itemName."},
        {logOf(R"("type": 3, "itemName": "Fork")"), "Item 'Fork' not found in scene. Skipping."},
        {logOf(R"("type": 3, "itemName": "StorySpoon")"), "Item step for 'StorySpoon' has empty target state."},
        {logOf(R"("type": 3, "itemName": "StorySpoon", "itemCurr": "placed")"),
         "State 'placed' not found on Item 'StorySpoon'."},
        {logOf(R"("type": 4, "puzzleName": "Bolt", "puzzleId": "b")"), "Puzzle 'Bolt' (Id: b) not found. Skipping."},
        {logOf(R"("type": 4, "puzzleId": "latch", "puzzleCurr": "2x")"),
         "Invalid puzzle step '2x' for puzzle 'Latch'."},
        {logOf(R"("type": 9, "puzzleId": "latch", "puzzleCurr": "2")"), "Loaded 1 steps."},
    };
    for (const auto& [json, complaint] : cases) {
        // Keeps a message of an earlier row from satisfying this one.
        game.ClearLog();
        Playback()->LoadFromJson(json);
        Playback()->StepNext();
        EXPECT_TRUE(game.Logged("ReplayPlayer: " + complaint)) << json;
    }
    Playback()->LoadFromFile((game.DataFolder() / "missing.json").string());

    EXPECT_TRUE(game.Logged("ReplayPlayer: Failed to read file: "));
    EXPECT_EQ(Spoon()->CurrentStateIndex(), 0);
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 0);
}

using StateLog = StoryTest;

TEST_F(StateLog, WritesEachChangeOnceWithoutItsCause) {
    game.LoadSceneText(R"(
        - name: Logger
          components: [{StateLogger: {logPuzzleStepChanges: false}}]
        - {name: Taken, components: [{ItemRepresenter: {item: StorySpoon}}]}
        - {name: Latch, components: [{LatchPuzzle: {Id: latch}}]}
    )");
    game.ClearLog();
    // The second round sets the state that is already there and must write nothing.
    for (int again = 0; again < 2; ++again) Spoon()->SetStateIndex(1);
    Puzzle()->Advance();

    EXPECT_THAT(game.LogLines(), ElementsAre(kSpoonCarried));
}

}  // namespace
}  // namespace Brackwood
