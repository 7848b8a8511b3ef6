/*
 * Declares the scene-jumping panel, whose button groups are each built from a content object and,
 * where given, a list of scenes. The wanted day and phase are kept as members so they last from
 * the button press until the hallway has loaded.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "state/bkwd_scenes.h"
#include "state/day_phase.h"

namespace Brackwood {

class UIButton;
struct SceneInfo;

/// The testers' panel that jumps to the beginning of any scene, or to the hallway at a day and phase.
class LevelSelectPanel : public Component {
public:
    static void Describe(Type<LevelSelectPanel>& type);

    // Uses no panel state, so it can be called without an instance.
    static void LoadSceneByBuildIndex(int buildIndex);
    /// Both count from 0.
    void LoadHallway(int dayIndex, int dayPhaseIndex);
    static DayPhase PhaseFromIndex(int dayPhaseIndex);
    static void CloseDebugMenuIfOpen();

    // Copied for scene and hallway buttons alike; without it no group is filled.
    Ref<UIButton> sceneButtonTemplate;
    Ref<SceneObject> day1Content;
    Ref<SceneObject> day2Content;
    Ref<SceneObject> day3Content;
    Ref<SceneObject> prologueContent;
    Ref<SceneObject> achievementContent;
    // The order in these lists is the order of the buttons.
    std::vector<GameScene> day1Scenes;
    std::vector<GameScene> day2Scenes;
    std::vector<GameScene> day3Scenes;
    std::vector<GameScene> prologueScenes;
    std::vector<GameScene> achievementScenes;
    bool tintHallwayButtons = true;
    Color hallwayButtonNormalColor{0.7f, 0.86f, 1, 1};

private:
    void OnEnable() override;

    void FillDayGroup(const Ref<SceneObject>& group, const std::vector<GameScene>& scenes, int dayIndex);
    void FillPlainGroup(const Ref<SceneObject>& group, const std::vector<GameScene>& scenes);
    void AddSceneButton(const Ref<SceneObject>& group, GameScene scene);
    void AddHallwayButton(const Ref<SceneObject>& group, int dayIndex, int dayPhaseIndex);
    void SetDayPhaseOnceInHallway(const SceneInfo& scene);

    // Written by LoadHallway and read by SetDayPhaseOnceInHallway.
    int wantedDay = DayPhaseManager::kFirstDay;
    DayPhase wantedPhase = DayPhase::Morning;
};

}  // namespace Brackwood
