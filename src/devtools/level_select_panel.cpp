/*
 * Fills five groups with buttons that load scenes, and adds buttons that open the hallway at a
 * given day and phase. Both kinds end in LoadSceneByBuildIndex, which closes the debug menu and
 * prefers the title frame's fading load over a direct one. A hallway jump first stores the wanted
 * day and phase and listens for the scene-loaded event, since they can only be applied once the
 * hallway's managers exist.
 */
#include "devtools/level_select_panel.h"

#include <algorithm>

#include "devtools/debug_menu_manager.h"
#include "devtools/panel_widgets.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/scene/enum_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "flow/title_frame_ui_manager.h"
#include "state/item_definition_registry.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

// Counts the phases from the last enumerator, so Night has to remain last and the values have to
// run on from 0.
constexpr int kPhaseCount = static_cast<int>(DayPhase::Night) + 1;

// Turns an index counted from 0 into a day number and holds it within the valid days, so index 1
// means day 2 if the range allows it.
int DayFromIndex(int dayIndex) {
    return std::clamp(dayIndex + 1, DayPhaseManager::kFirstDay, DayPhaseManager::kLastDay);
}

// Derives the other states from one colour. For a red of 0.7, hover gives 0.754, pressed 0.574 and
// disabled 0.59.
void Tint(UIButton& button, Color tint) {
    button.normalColor = tint;
    button.hoverColor = Lerp(tint, kWhite, 0.18f);
    button.pressedColor = Lerp(tint, kBlack, 0.18f);
    button.disabledColor = Lerp(tint, Color{0.5f, 0.5f, 0.5f, 1}, 0.55f);
}

}  // namespace

void LevelSelectPanel::Describe(Type<LevelSelectPanel>& type) {
    using Self = LevelSelectPanel;
    type.Field("sceneButtonTemplate", &Self::sceneButtonTemplate)
        .Field("day1Content", &Self::day1Content)
        .Field("day2Content", &Self::day2Content)
        .Field("day3Content", &Self::day3Content)
        .Field("prologueContent", &Self::prologueContent)
        .Field("achievementContent", &Self::achievementContent)
        .Field("day1Scenes", &Self::day1Scenes)
        .Field("day2Scenes", &Self::day2Scenes)
        .Field("day3Scenes", &Self::day3Scenes)
        .Field("prologueScenes", &Self::prologueScenes)
        .Field("achievementScenes", &Self::achievementScenes)
        .Field("tintHallwayButtons", &Self::tintHallwayButtons)
        .Field("hallwayButtonNormalColor", &Self::hallwayButtonNormalColor)
        .Operation("LoadHallway", &Self::LoadHallway);
}

void LevelSelectPanel::OnEnable() {
    if (!sceneButtonTemplate) return;
    // The old rows go first, because the panel fills its groups again each time it is enabled.
    for (const auto& group : {day1Content, day2Content, day3Content, prologueContent, achievementContent}) {
        Widgets::ClearRows(group);
    }
    FillDayGroup(day1Content, day1Scenes, 0);
    FillDayGroup(day2Content, day2Scenes, 1);
    FillDayGroup(day3Content, day3Scenes, 2);
    FillPlainGroup(prologueContent, prologueScenes);
    FillPlainGroup(achievementContent, achievementScenes);
}

void LevelSelectPanel::FillDayGroup(const Ref<SceneObject>& group, const std::vector<GameScene>& scenes, int dayIndex) {
    if (!group) return;
    const int sceneCount = static_cast<int>(scenes.size());
    // Hallway and scene buttons alternate. With two scenes the order is hallway 0, scene 0,
    // hallway 1, scene 1, then hallways alone for the phases left over. Running to the larger
    // count keeps both surplus scenes and surplus phases.
    for (int place = 0; place < std::max(sceneCount, kPhaseCount); ++place) {
        AddHallwayButton(group, dayIndex, place);
        if (place < sceneCount) AddSceneButton(group, scenes[place]);
    }
}

void LevelSelectPanel::FillPlainGroup(const Ref<SceneObject>& group, const std::vector<GameScene>& scenes) {
    if (!group) return;
    for (const GameScene scene : scenes) AddSceneButton(group, scene);
}

void LevelSelectPanel::AddSceneButton(const Ref<SceneObject>& group, GameScene scene) {
    const int buildIndex = BkwdScenes::IndexOf(scene);
    // A negative index means the scene can't be loaded by index, so it gets no button.
    if (buildIndex < 0) return;
    const auto button = Widgets::AddRow(sceneButtonTemplate, group, BkwdScenes::GetDisplayName(scene));
    button->onClick.Add(this, [buildIndex] { LoadSceneByBuildIndex(buildIndex); });
}

void LevelSelectPanel::AddHallwayButton(const Ref<SceneObject>& group, int dayIndex, int dayPhaseIndex) {
    const auto variant = std::ranges::find_if(BkwdScenes::HallwayVariants, [&](const auto& entry) {
        return entry.DayIndex == dayIndex && entry.DayPhaseIndex == dayPhaseIndex;
    });
    // Only listed combinations of day and phase get a button, so places without a variant,
    // including those past the last phase, are passed over.
    if (variant == BkwdScenes::HallwayVariants.end()) return;

    std::string caption = variant->DisplayName;
    // A variant without a display name gets a caption made from its numbers, with the day counted
    // from 1.
    if (IsBlank(caption)) {
        caption = fmt::format("Hallway (Day {0} / {1})", DayFromIndex(dayIndex), NameOf(PhaseFromIndex(dayPhaseIndex)));
    }
    const auto button = Widgets::AddRow(sceneButtonTemplate, group, caption);
    if (tintHallwayButtons) Tint(*button, hallwayButtonNormalColor);
    button->onClick.Add(this, [this, dayIndex, dayPhaseIndex] { LoadHallway(dayIndex, dayPhaseIndex); });
}

DayPhase LevelSelectPanel::PhaseFromIndex(int dayPhaseIndex) {
    // Clamping keeps the cast within the enumerators: -1 gives the first phase, and anything too
    // large gives Night.
    return static_cast<DayPhase>(std::clamp(dayPhaseIndex, 0, kPhaseCount - 1));
}

void LevelSelectPanel::CloseDebugMenuIfOpen() {
    if (DebugMenuManager::instance) DebugMenuManager::instance->Close();
}

void LevelSelectPanel::LoadSceneByBuildIndex(int buildIndex) {
    CloseDebugMenuIfOpen();
    const std::string name = Scenes::NameAt(buildIndex);
    if (TitleFrameUIManager::instance && !IsBlank(name)) {
        // Where the title frame exists it takes over the whole load, and the save hold and item
        // reset below are not reached.
        return TitleFrameUIManager::instance->LoadSceneWithFadeOnly(name, /*applySingleSlotSaveAfterLoad=*/false);
    }
    // A failed load returns before saves are held or items reset, so the running scene keeps its
    // state.
    if (!Scenes::Load(buildIndex)) return;
    Serializer::HoldSavesUntilNextScene();
    ItemDefinitionResetService::ResetAllToDefault(
        fmt::format("LevelSelectPanel.LoadSceneByBuildIndex:buildIndex={}:fallback", buildIndex));
}

void LevelSelectPanel::LoadHallway(int dayIndex, int dayPhaseIndex) {
    const int target = BkwdScenes::IndexOf(GameScene::Hallways);
    // Checked before the listener is added, so an unavailable hallway leaves no pending request
    // behind.
    if (target < 0) {
        return Log::Error("[LevelSelectPanel] Could not find hallway scene 'DEMO_D1_Hallway' in build settings.");
    }
    wantedDay = DayFromIndex(dayIndex);
    wantedPhase = PhaseFromIndex(dayPhaseIndex);
    // Drops a request still waiting from an earlier press, so that only one listener remains and
    // the latest day and phase win.
    Scenes::Loaded().RemoveAll(this);
    // Added before the load begins, so the event cannot be missed.
    Scenes::Loaded().Add(this, &LevelSelectPanel::SetDayPhaseOnceInHallway);
    LoadSceneByBuildIndex(target);
}

void LevelSelectPanel::SetDayPhaseOnceInHallway(const SceneInfo& scene) {
    // Other scenes leave the listener in place, so the request waits until the hallway itself
    // arrives.
    if (scene.buildIndex != BkwdScenes::IndexOf(GameScene::Hallways)) return;
    // One use only; otherwise each later visit to the hallway would be forced to the same day and
    // phase.
    Scenes::Loaded().RemoveAll(this);

    const auto managers = World::FindAll<DayPhaseManager>(Include::Inactive);
    for (const auto& manager : managers) manager->SetDayPhase(wantedDay, wantedPhase);
    if (managers.empty()) {
        Log::Warning(
            "[LevelSelectPanel] Loaded hallway scene '{}', but no DayPhaseManager was found to apply Day/Phase.",
            scene.name);
    }
}

}  // namespace Brackwood
