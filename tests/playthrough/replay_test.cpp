/*
 * Plays a chapter step by step, saves the recorded replay from the saves panel, restarts the game
 * and lets the replay play the chapter instead. Both runs are reduced to a map of item state
 * indices and puzzle steps, which must come out equal.
 */
#include <gmock/gmock.h>

#include "devtools/replay/replay_player.h"
#include "playthrough/chapters.h"
#include "puzzles/puzzle_base.h"
#include "state/item_representer.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

std::map<std::string, int> StoryState() {
    std::map<std::string, int> state;
    // Inactive objects count too, so an item or puzzle that is hidden when the chapter ends still
    // takes part in the comparison.
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        if (const auto item = representer->ItemDefinition()) state["item " + item->Name()] = item->CurrentStateIndex();
    }
    for (const auto& puzzle : World::FindAll<PuzzleBase>(Include::Inactive)) {
        state["puzzle " + puzzle->Owner()->Path()] = puzzle->CurrentPuzzleStep();
    }
    return state;
}

void PressInSavesPanel(Player& player, const char* button) {
    player.KeyDown(Key::LeftShift);
    player.PressKey(Key::F1);
    player.KeyUp(Key::LeftShift);
    player.Tap("SavesTab");
    player.Tap(button);
    player.Tap("CloseTab");
}

void ExpectReplayToRepeat(Chapter chapter) {
    // The last step leaves the scene.
    chapter.steps.pop_back();
    Player player;
    chapter.begin(player);
    const auto untouched = StoryState();
    PlaySteps(player, chapter);
    player.Wait(3);
    const auto played = StoryState();
    // Without this, a chapter that changed nothing would pass the last comparison even if the
    // replay did nothing.
    ASSERT_NE(played, untouched);
    PressInSavesPanel(player, "SaveReplay");

    Serializer::DeleteSingleSlotSave();
    player.RestartAfterCrash();
    chapter.begin(player);
    // The replay has to start from the same state as the recording, or its end state would prove
    // little.
    ASSERT_EQ(StoryState(), untouched);
    PressInSavesPanel(player, "PlayReplay");
    player.WaitUntil([] { return !Player::Get<ReplayPlayer>()->IsPlaying(); }, 300);
    player.Wait(10);

    EXPECT_THAT(StoryState(), testing::ContainerEq(played));
}

TEST(ReplayedPlaythrough, BringsAFreshArrivalToTheSameItemsAndPuzzleSteps) {
    ExpectReplayToRepeat(Arrival());
}

TEST(ReplayedPlaythrough, BringsAFreshMorningToTheSameItemsAndPuzzleSteps) {
    ExpectReplayToRepeat(Breakfast());
}

}  // namespace
}  // namespace Brackwood
