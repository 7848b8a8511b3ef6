/*
 * Builds a small story game for tests to play, save and reload. The constructor registers the
 * puzzle type, then writes the build list, an item and the scenes, all before a scene is loaded.
 * From then on tests work through the scene loader's overlay and the serializer's save file: the
 * other methods wait for the one, and read, replace or listen for the other.
 */
#include "support/story_test.h"

#include "engine/platform/files.h"
#include "engine/scene/type_registry.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {
namespace {

// Both story scenes are made from this text, so a path or name changed here changes in both.
// `startView`, `leftView` and `LatchPuzzle.Advance` refer to names and must match them. Spoon and
// Taken share the item StorySpoon, whose Carried state is the one that Taken is shown in.
constexpr const char* kRoom = R"(
    - prefab: persistent
    - {prefab: gameplay, with: {startView: /Views/Hall}}
    - name: Phases
      components: [{DayPhaseManager: {disableDayPhaseManagerForDemo: false}}]
      children:
        - {name: Candles, components: [{DayPhaseEnabler: {visibleWhen: [Day1Evening, Day2All]}}]}
    - name: Exit
      components:
        - TitleFrameTrigger:
            titleFrameData: {titleLingo: LanguageName, dayPhase: Evening, dayIndex: 0}
            sceneLoadMode: SceneName
            gameScene: D1M
            applyDayPhaseManagerAfterLoad: true
            titleFrameFadeInSound: ui/title-card
    - name: Views
      children:
        - name: Hall
          components: [{Camera2DView: {leftView: Pantry}}]
          children:
            - name: Latch
              position: [-1, 0, 0]
              components:
                - BoxCollider: {size: [1, 1, 0.1]}
                - ButtonInteractable: {StartedInteraction: [{call: LatchPuzzle.Advance}]}
                - LatchPuzzle: {Id: latch, interactables: [.]}
            - prefab: pick_up
              name: Spoon
              art: ui/hud#menu-button
              position: [1, 0, 0]
              with: {item: StorySpoon}
            - name: Taken
              components: [{ItemRepresenter: {item: StorySpoon, shownIn: [Carried]}}]
              children:
                - name: Lid
                  components:
                    - TweenAction: {targetVector: [0, 1, 0], duration: 30}
                    - AudioSource: {clip: effects/latch, playOnEnable: true}
        - {name: Pantry, position: [20, 0, 0], components: [{Camera2DView: {}}]}
        - name: Keyhole
          position: [40, 0, 0]
          components: [{Camera2DView: {allowRestoreFromSave: false, loadFallbackView: Pantry}}]
)";

}  // namespace

// The name "Advance" is what the Latch button's `StartedInteraction` calls in the room's text, so
// the two must change together.
void LatchPuzzle::Describe(Type<LatchPuzzle>& type) {
    type.Base<PuzzleBase>().Operation("Advance", &LatchPuzzle::Advance);
}

void LatchPuzzle::OnStart() {
    PuzzleBase::OnStart();
    // Each method takes its own copy of `step`, because the loop variable is gone by the time the
    // methods run.
    for (int step : {1, 2, 3}) puzzleStepMethods.emplace_back([this, step] { replayed.push_back(step); });
}

// The type must be registered before a scene that names it is loaded.
StoryTest::StoryTest(const Simulation& settings) : game(settings) {
    game.Register([](TypeRegistry& types) { types.Add<LatchPuzzle>("LatchPuzzle"); });
    game.WriteAsset("scenes/build_list.yaml", "[Boot, 1-MainMenu, D1_Prologue, D1M]");
    game.WriteAsset("items/story_test.yaml", R"(
        ItemDefinitionSO:
          StorySpoon:
            stateNames: [InWorld, Carried, Placed]
            isInventoryItem: true
            inventoryData: {displayNameLingo: LanguageName, inventorySprite: "ui/hud#menu-button", pickedUpStateIndex: 1}
    )");
    game.WriteScene("1-MainMenu", "- prefab: persistent");
    game.WriteScene("D1_Prologue", kRoom);
    game.WriteScene("D1M", kRoom);
}

// Continues from what was saved before the crash, so a save must exist: without a scene name
// `value()` throws. The restart leaves no scene, so the menu is loaded before the loader is asked
// for.
void StoryTest::RestartAndContinue() {
    game.RestartAfterCrash();
    game.LoadScene("1-MainMenu");
    Loader()->LoadSceneWithFadeOnly(Serializer::TryGetSavedSceneName().value(), true);
    WaitForOverlay();
}

// The condition is tested before the first frame, so this returns at once if the overlay is not
// active yet. Call it after a load has brought the overlay up.
void StoryTest::WaitForOverlay() {
    game.WaitUntil([] { return !Loader()->titleFrameUI->IsActive(); });
}

// The listener belongs to the serializer of this moment, so one must exist already. `saves` is
// only added to here, and a test that watches again after a restart finds the older reasons still
// in it.
void StoryTest::WatchSaves() {
    Serializer::Saved().Add(Serializer::instance.Get(),
                            [this](const std::string& reason, const auto&, const auto&) { saves.push_back(reason); });
}

std::string StoryTest::SaveText() {
    return Files::ReadText(Serializer::GetSingleSlotSaveFilePath(), 1 << 20);
}

// Uses the same path as `SaveText`, so a test can read the save, alter it and put it back.
void StoryTest::WriteSave(const std::string& text) {
    Files::WriteText(Serializer::GetSingleSlotSaveFilePath(), text);
}

std::filesystem::path StoryTest::SettingsFile() {
    return Serializer::GetSingleSlotSaveDirectory() / Serializer::SettingsFileName;
}

std::string StoryTest::View() {
    return CameraManager2D::instance->currentView->Name();
}

}  // namespace Brackwood
