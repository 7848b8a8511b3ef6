#pragma once

#include "engine/scene/scenes.h"
#include "flow/title_frame_ui_manager.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

enum class TitleFrameSceneLoadMode { None, SceneName, BuildIndex };
constexpr const char* EnumNames(TitleFrameSceneLoadMode) {
    return "None SceneName BuildIndex";
}

struct TitleFrameData {
    static void Describe(Type<TitleFrameData>& type);

    LocalisedString titleLingo;
    TitleFrameUIManager::DayPhase dayPhase = TitleFrameUIManager::DayPhase::None;
    int dayIndex = TitleFrameUIManager::kNoDay;
};

/// A scene's way to show a title card, and to go on to the next scene behind it.
class TitleFrameTrigger : public Component {
public:
    static void Describe(Type<TitleFrameTrigger>& type);

    /// Shows as much as the card has: a day only together with a phase.
    void DisplaySmart();
    void TriggerDayPhaseTransition();
    void DisplayTitleOnly();
    void DisplayPhaseAndTitle();
    void DisplayDayPhaseAndTitle();
    void TriggerSceneLoadFadeOnly();

    TitleFrameData titleFrameData;
    TitleFrameSceneLoadMode sceneLoadMode = TitleFrameSceneLoadMode::None;
    /// Hands the card's day and phase to the new scene's `DayPhaseManager`.
    bool applyDayPhaseManagerAfterLoad = false;
    /// In place of the card's day index, unless it is negative.
    int postLoadDayIndex = -1;
    int sceneBuildIndex = 0;
    GameScene gameScene = GameScene::MainMenu;
    bool playOnStart = false;
    Ref<AudioClip> titleFrameFadeInSound;

private:
    void OnStart() override;

    void Display(TitleFrameUIManager::DayPhase phase, int dayIndex);
    std::optional<SceneInfo> TryGetSceneToLoad() const;
    void QueueDayPhaseManagerAfterLoadIfNeeded(const SceneInfo& scene) const;
};

}  // namespace Brackwood
