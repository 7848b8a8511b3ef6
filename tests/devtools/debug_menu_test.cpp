/*
 * Opens the debug menu over loaded scenes and checks that its panels show and change the running
 * game. A test enters a scene, goes to a panel with OpenPanel, taps controls by their object names
 * and then reads labels, toggles and rows back. Both Shift+F1 and a tab act as switches, so the
 * order of taps matters: the tap that opens a panel closes it the next time. The menu stays open
 * over a load by Enter. DebugEffects adds graphics and a blue-lit wall, so that the effect
 * switches can be judged by colour.
 */
#include "devtools/debug_menu_manager.h"

#include "engine/localisation/localisation.h"
#include "engine/render/light_2d.h"
#include "engine/render/picture.h"
#include "engine/render/post_volume.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/inventory/inventory_system.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DebugMenu : public StoryTest {
protected:
    using StoryTest::StoryTest;

    void Enter(const std::string& scene = "D1_Prologue") {
        game.LoadScene(scene);
        game.Wait(1.5);
    }

    // Toggles the menu. Shift has to be down when F1 is pressed, as F1 alone does nothing.
    void PressShiftF1() {
        game.KeyDown(Key::LeftShift);
        game.PressKey(Key::F1);
        game.KeyUp(Key::LeftShift);
    }

    /// Pauses after it, so that no two make a double tap.
    void Tap(const Spot& spot) {
        game.Tap(spot);
        game.Wait(0.3);
    }

    // Needs the menu to be closed, since Shift+F1 would close an open one and leave the tab out of
    // reach.
    void OpenPanel(const char* tab) {
        PressShiftF1();
        Tap(tab);
    }

    static Ref<SceneObject> Row(const char* list, const std::string& caption) {
        return &*TestGame::Find(list)->FindChild("Rows/" + caption);
    }

    static std::vector<std::string> Rows(const char* list) {
        std::vector<std::string> captions;
        // Rows are named after their captions, so the names give the list in its order.
        for (const auto& row : TestGame::Find(list)->FindChild("Rows")->Children()) captions.push_back(row->Name());
        return captions;
    }

    static std::string Text(const char* label) { return TestGame::Get<TextLabel>(label)->Text(); }
    static bool IsOn(const char* toggle) { return TestGame::Get<UIToggle>(toggle)->IsOn(); }
    static bool IsOpen() { return TestGame::IsShown("DebugOverlay"); }
};

TEST_F(DebugMenu, ShiftF1OpensItAndEachTabShowsItsPanelAlone) {
    Enter();
    game.PressKey(Key::F1);
    EXPECT_FALSE(IsOpen());

    OpenPanel("SavesTab");
    EXPECT_TRUE(game.IsShown("SavesSheet"));
    EXPECT_TRUE(InteractionManager::IsInCutscene());
    Tap("LanguageTab");
    EXPECT_FALSE(game.IsShown("SavesSheet"));
    EXPECT_TRUE(game.IsShown("LanguageSheet"));
    Tap("LanguageTab");
    EXPECT_FALSE(game.IsShown("LanguageSheet"));

    Tap("SavesTab");
    Tap("CloseTab");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(InteractionManager::instance->GetInteractionMode(), E_InteractionMode::Interacting);
    PressShiftF1();
    EXPECT_FALSE(game.IsShown("SavesSheet"));
}

TEST_F(DebugMenu, KeepsPressesFromTheRoomAlsoAfterALoad) {
    Enter();
    OpenPanel("LanguageTab");
    // The first round taps in the prologue and then loads D1M; the second taps there and loads the
    // prologue again for the check after the loop.
    for (const char* next : {"D1M", "D1_Prologue"}) {
        Tap("Latch");
        Tap("Spoon");
        game.Wait(1.5);
        EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 0);
        EXPECT_EQ(Spoon()->CurrentStateName(), "InWorld");
        Enter(next);
        // Inactive ones are counted too, so a second manager that the new scene brought and
        // switched off would be found.
        EXPECT_EQ(World::FindAll<DebugMenuManager>(Include::Inactive).size(), 1u);
        EXPECT_TRUE(game.IsShown("LanguageSheet"));
    }
    PressShiftF1();
    Tap("Latch");
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
}

TEST_F(DebugMenu, TheQuickKeyIsALetterWhileATextFieldHasTheKeyboard) {
    Enter();
    OpenPanel("ItemsTab");
    Tap("ItemSearch");
    game.PressKey(Key::Q);
    EXPECT_TRUE(game.IsShown("ItemsSheet"));

    Tap("RefreshItems");
    game.PressKey(Key::Q);
    EXPECT_FALSE(game.IsShown("ItemsSheet"));
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenu, TheSavePanelShowsAndSetsWhenTheGameSaves) {
    Enter();
    const auto serializer = Serializer::instance;
    // 40 is as far from 20 as from 60 and lights Every60s, while 30 lights Every20s. Lighting a
    // toggle must not set the interval to its number: 7.5 has to stay 7.5.
    for (const auto& [seconds, toggle] : {std::pair{7.5f, "Every5s"}, {40.f, "Every60s"}, {30.f, "Every20s"}}) {
        serializer->autoSaveTime = seconds;
        OpenPanel("SavesTab");
        EXPECT_TRUE(IsOn(toggle)) << seconds;
        EXPECT_EQ(serializer->autoSaveTime, seconds);
        PressShiftF1();
    }

    OpenPanel("SavesTab");
    EXPECT_THAT(Text("QuickSaveKey"), HasSubstr("[F5]"));
    WatchSaves();
    Tap("Every5s");
    // Tap has let 0.3 seconds pass, so about 4.7 are left and shown as 5. The wait below then goes
    // beyond the end of the interval.
    EXPECT_EQ(Text("Countdown"), "Saving in: 5s");
    game.Wait(5);
    EXPECT_THAT(saves, ElementsAre("Autosave:Timer"));

    // Each tap switches one of them off; F5 and a wait longer than the interval then add no save
    // to the one above.
    for (const char* toggle : {"Autosave", "SaveOnQuit", "SaveOnFocusLost", "QuickKeys"}) Tap(toggle);
    EXPECT_FALSE(game.IsShown("Intervals"));
    EXPECT_EQ(Text("Countdown"), "");
    EXPECT_FALSE(serializer->SaveOnQuit || serializer->SaveOnFocusLost);
    game.PressKey(Key::F5);
    game.Wait(6);
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(DebugMenu, ContinueIsOfferedOnlyWithASaveAndResumesIt) {
    Enter("1-MainMenu");
    OpenPanel("SavesTab");
    EXPECT_FALSE(game.IsShown("ContinueFromSave"));
    PressShiftF1();

    Enter();
    // The test asks for no save by name: the game has to keep this step on its way to the main
    // menu.
    Tap("Latch");
    Enter("1-MainMenu");
    OpenPanel("SavesTab");
    Tap("ContinueFromSave");
    EXPECT_FALSE(IsOpen());
    WaitForOverlay();
    EXPECT_EQ(Scenes::Active().name, "D1_Prologue");
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
}

TEST_F(DebugMenu, F6ContinuesFromWhatF5Saved) {
    Enter();
    // Without this a later save could replace what F5 wrote, and F6 would bring back the changes
    // made after it.
    Serializer::instance->autoSaveEnabled = false;
    Tap("Latch");
    Tap("LeftArrow");
    game.Wait(1.5);
    game.PressKey(Key::F5);
    Spoon()->SetStateByName("Placed");
    Puzzle()->Advance();

    game.PressKey(Key::F6);
    game.Wait(0.2);
    game.PressKey(Key::F6);  // changes nothing while the first is under way
    WaitForOverlay();
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
    EXPECT_EQ(Spoon()->CurrentStateName(), "InWorld");
    EXPECT_EQ(View(), "Pantry");
}

TEST_F(DebugMenu, TheQuickKeysSayWhenThereIsNothingToLoad) {
    Enter("1-MainMenu");
    game.PressKey(Key::F5);
    game.PressKey(Key::F6);
    game.Wait(0.5);
    // Once, and with no try at reading the missing file.
    EXPECT_TRUE(game.Logged("QuickLoad requested but no valid save file was found."));

    Enter();
    Serializer::instance->TurnOffSerialiser = true;
    // The reference turns false once its puzzle is destroyed, which shows that F6 reloaded the
    // scene even with the serializer off.
    const auto puzzle = Puzzle();
    game.PressKey(Key::F6);
    game.Step();
    EXPECT_FALSE(puzzle) << "the scene is loaded afresh";
    EXPECT_TRUE(game.Logged("QuickLoad pending but no active Serializer found."));
}

TEST_F(DebugMenu, NoticesSayWhenAndWhyTheGameSaved) {
    Enter();
    game.PressKey(Key::F5);
    EXPECT_EQ(Text("SaveToastText"), "");

    OpenPanel("SavesTab");
    Tap("SaveNotices");
    PressShiftF1();
    // The second of each pair is the label shown for a reason: what follows the colon in
    // "Autosave:Pause" is dropped, and "ManualSave" is shown unchanged.
    for (const auto& [reason, label] : {std::pair{"QuickSave(F5)", "F5"},
                                        {"OnApplicationFocusLost", "Focus"},
                                        {"OnApplicationQuit", "Quit"},
                                        {"Autosave:Pause", "AutoSave"},
                                        {"ManualSave", "ManualSave"}}) {
        Serializer::instance->SaveGameDataToDisk(reason);
        game.Wait(1);
        EXPECT_THAT(Text("SaveToastText"), testing::EndsWith("  D1_Prologue  view=Hall"));
        EXPECT_THAT(Text("SaveToastText"), HasSubstr(fmt::format("<color=#FFEB3B>{}</color>", label)));
        EXPECT_EQ(game.Get<UIGroup>("SaveToast")->alpha, 1);
    }
    // One second after a save the notice is still fully shown; 3.2 seconds after the last one it
    // must be gone.
    game.Wait(2.2);
    EXPECT_EQ(game.Get<UIGroup>("SaveToast")->alpha, 0);

    game.PressKey(Key::F6);
    WaitForOverlay();
    EXPECT_THAT(Text("SaveToastText"), HasSubstr("[LOAD]"));
}

TEST_F(DebugMenu, TheItemPanelListsSearchesAndForcesStates) {
    // The second state has an empty name, so the list has to call it by its index, "State 1".
    game.WriteAsset("items/debug_test.yaml", "ItemDefinitionSO: {apple: {}, BackDoorKey: {stateNames: [Lost, '']}}");
    // A and C share one item and must give one row, and B lists its item although its parent is
    // inactive. Ignoring case puts apple before BackDoorKey, which a plain byte order would put
    // first.
    game.WriteScene("D1M", R"(
        - prefab: persistent
        - {name: A, components: [{ItemRepresenter: {item: BackDoorKey, shownIn: [Lost]}}]}
        - name: Hidden
          active: false
          children: [{name: B, components: [{ItemRepresenter: {item: apple, shownIn: [InWorld]}}]}]
        - {name: C, components: [{ItemRepresenter: {item: BackDoorKey, shownIn: [Lost]}}]}
    )");
    Enter("D1M");
    OpenPanel("ItemsTab");
    EXPECT_THAT(Rows("ItemList"), ElementsAre("apple", "BackDoorKey"));
    EXPECT_EQ(Text("CurrentState"), "Current: -");
    Tap("ItemSearch");
    game.TypeText("KEY");
    game.Step();
    EXPECT_THAT(Rows("ItemList"), ElementsAre("BackDoorKey"));

    Tap(Row("ItemList", "BackDoorKey"));
    EXPECT_THAT(Rows("StateList"), ElementsAre("Lost", "State 1"));
    Tap(Row("StateList", "State 1"));
    EXPECT_FALSE(game.IsShown("A"));
    EXPECT_THAT(Row("StateList", "State 1")->GetComponentInChildren<TextLabel>()->Text(), HasSubstr("[->]"));

    Enter();
    Tap("RefreshItems");
    EXPECT_EQ(Text("SelectedItem"), "Selected: -");
    EXPECT_THAT(Rows("StateList"), IsEmpty());
}

TEST_F(DebugMenu, ChoosingTheCarriedStateFillsTheInventorySilently) {
    Enter();
    OpenPanel("ItemsTab");
    Tap(Row("ItemList", "StorySpoon"));
    // Drops what the steps before have played, so that the check below hears the choice of the
    // state alone.
    game.SoundsPlayed().clear();
    Tap(Row("StateList", "Carried"));

    EXPECT_EQ(Text("CurrentState"), "Current: 1 — Carried");
    EXPECT_TRUE(InventorySystem::instance->FindHeld(Spoon()));
    EXPECT_FALSE(game.IsShown("Views/Hall/Spoon"));
    EXPECT_THAT(game.SoundsPlayed(), ElementsAre("effects/latch")) << "only what the new state shows is heard";
}

TEST_F(DebugMenu, TheLevelSelectJumpsToScenesOfTheBuildAndSetsTheHallwaysPhase) {
    game.WriteAsset("scenes/build_list.yaml", "[1-MainMenu, D1_Prologue, D1M, DEMO_D1_Hallway]");
    game.WriteScene("DEMO_D1_Hallway", R"(
        - prefab: persistent
        - {name: Phases, components: [{DayPhaseManager: {currentPhase: Night, disableDayPhaseManagerForDemo: false}}]}
    )");
    Enter();
    // Moved away from its first state to show that a jump starts afresh and does not carry the
    // state along.
    Spoon()->SetStateByName("Placed");
    OpenPanel("LevelsTab");
    EXPECT_THAT(Rows("PrologueGroup"), ElementsAre("Prologue"));
    EXPECT_THAT(Rows("Day1Group"), ElementsAre("Preparing Breakfast", "Waking up Berthold"));

    Tap(Row("Day1Group", "Waking up Berthold"));
    EXPECT_FALSE(IsOpen());
    WaitForOverlay();
    EXPECT_EQ(Scenes::Active().name, "D1M");
    EXPECT_EQ(Spoon()->CurrentStateName(), "InWorld");

    OpenPanel("LevelsTab");
    Tap(Row("Day1Group", "Preparing Breakfast"));
    WaitForOverlay();
    // The scene itself asks for Night; the jump overrides that once, and the plain load after it
    // gets Night again.
    EXPECT_EQ(DayPhaseManager::Find()->CurrentPhase(), DayPhase::Morning);
    Enter("DEMO_D1_Hallway");
    EXPECT_EQ(DayPhaseManager::Find()->CurrentPhase(), DayPhase::Night) << "the jump counts once";
}

TEST_F(DebugMenu, TheLanguagePanelSwitchesForThisRunOnly) {
    Enter();
    OpenPanel("LanguageTab");
    EXPECT_TRUE(IsOn("English"));
    Tap("Russian");
    EXPECT_EQ(Localisation::CurrentLanguage(), "Russian");
    EXPECT_FALSE(IsOn("English"));

    game.Restart();
    Enter();
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
}

/// A wall under a blue light.
class DebugEffects : public DebugMenu {
protected:
    DebugEffects() : DebugMenu({.graphics = true}) {
        game.WriteScene("D1M", R"(
            - prefab: persistent
            - {name: Camera, position: [50, 0, -10], components: [{Camera: {orthographicSize: 1}}]}
            - {name: Wall, art: fixtures/bedroom#room, position: [50, 0, 0]}
            - {name: Moon, components: [{Light2D: {kind: Global, color: [0, 0, 1]}}, {PostVolume: {}}]}
        )");
        Enter("D1M");
    }

    /// For the left and the right half of the screen.
    std::pair<bool, bool> Moonlit() {
        const Picture shot = game.Screenshot();
        // A light of pure blue takes the red from the wall: with a red of 10, blue must be above
        // 20 to count.
        const auto isBlue = [](Pixel pixel) { return pixel.b > 2 * pixel.r; };
        return {isBlue(shot.At(500, 360)), isBlue(shot.At(780, 360))};
    }
};

TEST_F(DebugEffects, SwitchOffTogetherAndComeBackWithThePanel) {
    OpenPanel("EffectsTab");
    // One switch takes the other with it: Lights2D goes off although just PostProcessing was
    // tapped.
    Tap("PostProcessing");
    EXPECT_FALSE(IsOn("Lights2D"));
    EXPECT_FALSE(game.Get<PostVolume>()->IsEnabled());
    EXPECT_EQ(Moonlit(), std::pair(false, false));

    // The first tap closes the panel and the second opens it again, by which time both effects
    // must be back.
    Tap("EffectsTab");
    Tap("EffectsTab");
    EXPECT_TRUE(IsOn("PostProcessing") && IsOn("Lights2D"));
    EXPECT_TRUE(game.Get<PostVolume>()->IsEnabled());
    EXPECT_EQ(Moonlit(), std::pair(true, true));
}

TEST_F(DebugEffects, TheSplitViewShowsTheRoomWithoutAndWithThem) {
    OpenPanel("EffectsTab");
    // Lies in the half that keeps the effects, so it must not change when the view is split.
    const Pixel lit = game.Screenshot().At(1000, 200);
    EXPECT_FALSE(game.IsShown("SwapHalves"));
    Tap("CompareMode");
    EXPECT_EQ(Moonlit(), std::pair(false, true));
    EXPECT_EQ(game.Screenshot().At(1000, 200), lit) << "from the main camera's place and at its zoom";
    Tap("SwapHalves");
    EXPECT_EQ(Moonlit(), std::pair(true, false));

    Tap("CloseTab");
    EXPECT_EQ(Moonlit(), std::pair(true, true));
}

}  // namespace
}  // namespace Brackwood
