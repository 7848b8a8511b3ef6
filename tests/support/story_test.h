#pragma once

#include <gmock/gmock.h>

#include "flow/title_frame_ui_manager.h"
#include "puzzles/puzzle_base.h"
#include "state/item_definition.h"
#include "state/serializer.h"
#include "support/test_game.h"

namespace Brackwood {

/// A puzzle of three steps, which notes the ones that a load replays.
class LatchPuzzle : public PuzzleBase {
public:
    static void Describe(Type<LatchPuzzle>& type);

    void Advance() { SetCurrentPuzzleStep(CurrentPuzzleStep() + 1); }
    void Initialize() override { DoPuzzleSteps(); }

    std::vector<int> replayed;

private:
    void OnStart() override;
};

/// A small game under the real scene names: a main menu, and one room that serves as "D1_Prologue" and as "D1M".
class StoryTest : public testing::Test {
protected:
    explicit StoryTest(const Simulation& settings = {});

    /// Starts the game afresh and continues, up to the frame in which the overlay is gone.
    void RestartAndContinue();
    void WaitForOverlay();
    /// Collects the reasons of the saves in `saves` from now on, until a restart.
    void WatchSaves();

    static std::string SaveText();
    static void WriteSave(const std::string& text);
    static std::filesystem::path SettingsFile();
    static Ref<LatchPuzzle> Puzzle() { return TestGame::Get<LatchPuzzle>(); }
    static Ref<ItemDefinitionSO> Spoon() { return Assets::Load<ItemDefinitionSO>("StorySpoon"); }
    static Ref<TitleFrameUIManager> Loader() { return TitleFrameUIManager::instance; }
    static std::string View();

    TestGame game;
    std::vector<std::string> saves;
};

}  // namespace Brackwood
