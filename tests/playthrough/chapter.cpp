/*
 * Drives a simulated player through a chapter's steps and, after each one, checks that the
 * inventory agrees with the item states. One test plays the chapter straight through. The other
 * plays it once while a collector gathers the distinct saves, then continues from its share of
 * them and plays on to the end. Faults travel as exceptions: the step that failed adds its name,
 * and the resume test turns them into one failure per save.
 */
#include "playthrough/chapter.h"

#include <fstream>
#include <ranges>
#include <set>

#include "engine/platform/sdl_platform.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "state/item_definition.h"
#include "state/item_representer.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

// Limits the wait for a step's test to pass, not the time its own actions take.
constexpr double kLongestStepSeconds = 120;
/// An item may be between the room and the inventory for this long.
constexpr double kItemTravelSeconds = 5;

/// What is wrong with the inventory; empty when it holds once each item whose state says so, and no other.
std::string InventoryFault() {
    if (!InventorySystem::instance) return {};
    std::map<std::string, int> held;
    // Counts by name, so an item held twice shows up as 2 and is reported as well as a missing
    // one.
    for (const auto& pickUp : InventorySystem::instance->interactables) ++held[pickUp->ItemDefinition()->Name()];
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        const auto item = representer->ItemDefinition();
        if (!item || !item->Inventory()) continue;
        // An item is due only while its state is exactly the picked-up one. If that index is 1 and
        // the item has moved on to 2, 0 are due, and one still held is a fault.
        const int due = item->CurrentStateIndex() == item->Inventory()->pickedUpStateIndex ? 1 : 0;
        if (held[item->Name()] == due) continue;
        return fmt::format("The inventory has {} of '{}', whose state is '{}'.", held[item->Name()], item->Name(),
                           item->CurrentStateName());
    }
    return {};
}

/// What a continue shows that the items say is past or still to come; empty when every picture bound to an item agrees
/// with it.
std::string StoryFault() {
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        const auto item = representer->ItemDefinition();
        if (!item || representer->shownIn.empty()) continue;
        // A representer without separate content stands for its own object.
        const Ref<SceneObject> shown = representer->content ? representer->content : representer->Owner();
        const bool due = std::ranges::count(representer->shownIn, item->CurrentStateName()) > 0;
        if (shown->IsActive() == due) continue;
        return fmt::format("'{}' is {} while '{}' is '{}'.", shown->Path(), due ? "hidden" : "shown", item->Name(),
                           item->CurrentStateName());
    }
    return {};
}

// Looks again every 0.25 seconds, at most 20 times, and returns at once when nothing is wrong. A
// fault that outlasts the item's travel is thrown.
void CheckInventory(Player& player) {
    for (double waited = 0; waited < kItemTravelSeconds && !InventoryFault().empty(); waited += 0.25) player.Wait(0.25);
    if (const std::string fault = InventoryFault(); !fault.empty()) throw std::runtime_error(fault);
}

/// Whether the story is past the step: it is done, or it has no done-test and the next step that has one is done.
bool IsBehind(const Chapter& chapter, size_t index) {
    // The search starts at the step itself, so a step with a test answers for itself. With no test
    // from here to the end the answer is false, and the step gets played.
    const auto next = std::ranges::find_if(chapter.steps | std::views::drop(index),
                                           [](const StoryStep& step) { return static_cast<bool>(step.done); });
    return next != chapter.steps.end() && IsDone(*next);
}

/// Keeps each distinct save that the game writes, and has it write one whenever quitting would leave a new one.
class SaveCollector : public Object {
public:
    // The step is the index of the one being played when this text was first written.
    struct Save {
        std::string text;
        size_t step = 0;
    };

    explicit SaveCollector(Player& player) {
        Serializer::Saved().Add(this, &SaveCollector::Keep);
        player.FrameEnded().Add(this, &SaveCollector::SaveIfChanged);
    }

    std::vector<Save> saves;
    size_t step = 0;

private:
    // Reads the save back from disk, so what is kept is what a continue would find there. A text
    // seen before is dropped, which leaves it with the earliest step that produced it.
    void Keep() {
        std::ifstream file(Serializer::GetSingleSlotSaveFilePath(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        if (seen.insert(text).second) saves.push_back({text, step});
    }

    // Runs at the end of each frame. The comparison relies on the file holding the very text that
    // ToJson gives; if the two differed, the state would look new and be written again every
    // frame.
    void SaveIfChanged() {
        if (!Serializer::instance || seen.contains(Serializer::instance->SerializeGameData().ToJson())) return;
        Serializer::instance->SaveGameDataToDisk("OnApplicationQuit");
    }

    std::set<std::string> seen;
};

// The collector is made after the chapter has begun, so it listens from the first step on. Its
// step doubles as the loop counter, which lets a save made in mid-step be labelled correctly.
std::vector<SaveCollector::Save> CollectSaves(Player& player, const Chapter& chapter) {
    chapter.begin(player);
    SaveCollector collector(player);
    for (; collector.step < chapter.steps.size(); ++collector.step) PlayStep(player, chapter.steps[collector.step]);
    return collector.saves;
}

void ResumeFrom(Player& player, const Chapter& chapter, const SaveCollector::Save& save) {
    player.ContinueFrom(save.text);
    if (const std::string fault = StoryFault(); !fault.empty()) throw std::runtime_error(fault);
    CheckInventory(player);
    // Walks back from the step after the save to just behind the latest one whose test holds. If
    // the save was made in step 12, and 12 and 11 are not done but 10 is, play starts at 11.
    // Searching forward from 0 would not do, as an early test may stop holding later in the story.
    size_t first = save.step + 1;
    while (first > 0 && !IsDone(chapter.steps[first - 1])) --first;
    PlaySteps(player, chapter, first, /*skipDone=*/true);
}

/// The view and all that is not in its first state, on one line.
std::string Summary(const std::string& text) {
    const CombinedSaveData save = CombinedSaveData::FromJson(text);
    std::string summary = save.sceneName + " " + save.cameraViewPath;
    for (const auto& item : save.itemDefinitions) {
        if (item.stateIndex != 0) summary += fmt::format(" {}={}", item.itemName, item.stateIndex);
    }
    // Puzzles are listed whatever their step, and one without a step reads as @0.
    for (const auto& puzzle : save.puzzles) {
        summary += fmt::format(" {}@{}", puzzle.Id, puzzle.CurrentPuzzleStep.value_or(0));
    }
    return summary;
}

}  // namespace

void PlayStep(Player& player, const StoryStep& step) {
    try {
        step.play(player);
        if (step.done) player.WaitUntil(step.done, kLongestStepSeconds);
        CheckInventory(player);
    } catch (const std::exception& error) {
        // The picture is taken before the error leaves, while the scene still stands as it failed.
        player.Look("FAILED " + step.name);
        throw std::runtime_error(fmt::format("Step '{}': {}", step.name, error.what()));
    }
    player.Look(step.name);
}

// A step without a test is never done by this measure; IsBehind looks further ahead for those.
bool IsDone(const StoryStep& step) {
    try {
        return step.done && step.done();
    } catch (const std::runtime_error&) {
        // It asks after an object of a scene that has been left.
        return false;
    }
}

void PlaySteps(Player& player, const Chapter& chapter, size_t first, bool skipDone) {
    for (size_t index = first; index < chapter.steps.size(); ++index) {
        // Asked afresh before each step, so one whose goal was reached by playing an earlier step
        // is passed over too.
        if (skipDone && IsBehind(chapter, index)) continue;
        PlayStep(player, chapter.steps[index]);
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChapterRun.
void PrintTo(const ChapterRun& run, std::ostream* out) {
    *out << run.name;
}

std::string RunName(const testing::TestParamInfo<ChapterRun>& info) {
    return info.param.name;
}

testing::internal::ParamGenerator<ChapterRun> OnEveryDevice(Chapter (*chapter)()) {
    return testing::Values(ChapterRun{"Desktop", chapter},
                           ChapterRun{"Phone", chapter, {.device = SimulatedDevice::Phone(), .frameRate = 30}},
                           ChapterRun{"Tablet", chapter, {.device = SimulatedDevice::Tablet(), .frameRate = 144}});
}

// Each run carries its own number and the total, from which the test picks its share of the saves.
testing::internal::ParamGenerator<ChapterRun> InShards(Chapter (*chapter)(), int shards) {
    std::vector<ChapterRun> runs;
    for (int shard = 0; shard < shards; ++shard) {
        runs.push_back({fmt::format("Shard{}", shard), chapter, {.frameRate = 30}, shard, shards});
    }
    return testing::ValuesIn(runs);
}

// Without these two lines GoogleTest reports a failure in a program that links the suites but
// instantiates no chapter for them.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Playthrough);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Resume);

TEST_P(Playthrough, ReachesTheEnd) {
    const Chapter chapter = GetParam().chapter();
    Simulation machine = GetParam().machine;
    // Only the variable's presence counts: setting it to 0 also turns pictures on.
    machine.graphics = std::getenv("BRACKWOOD_PICTURES") != nullptr;
    Player player(machine);
    if (machine.graphics) {
        player.TakePicturesInto(SdlPlatform::ProgramFolder() / "playthrough" / chapter.name / GetParam().name);
    }
    chapter.begin(player);
    PlaySteps(player, chapter);
}

TEST_P(Resume, ReachesTheEndFromEverySave) {
    const Chapter chapter = GetParam().chapter();
    Player player(GetParam().machine);
    const auto saves = CollectSaves(player, chapter);
    // With no saves the loop below would check nothing and the test would pass.
    ASSERT_FALSE(saves.empty());

    // With 10 saves and 4 shards, shard 1 takes 1, 5 and 9. The shards cover every save between
    // them only if each collects the same list in the same order.
    for (size_t index = GetParam().shard; index < saves.size(); index += GetParam().shards) {
        const SaveCollector::Save& save = saves[index];
        try {
            ResumeFrom(player, chapter, save);
        } catch (const std::exception& error) {
            // Does not end the test, so the remaining saves are still tried.
            ADD_FAILURE() << fmt::format("Save {} of {}, made during '{}' ({})\n{}", index, saves.size(),
                                         chapter.steps[save.step].name, Summary(save.text), error.what());
        }
    }
}

}  // namespace Brackwood
