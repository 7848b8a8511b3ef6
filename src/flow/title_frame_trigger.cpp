/*
 * Turns the card set up on a scene object into calls on the shared TitleFrameUIManager. The
 * display operations all end in Display, which hands over the fade-in sound, works out the scene
 * to load and then shows the card alone or with a load behind it. The day and phase for the new
 * scene are queued before its load is requested, because the manager applies them when that scene
 * arrives. The fade-only operation skips the card, the sound and the queue.
 */
#include "flow/title_frame_trigger.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

using CardPhase = TitleFrameUIManager::DayPhase;
constexpr int kNoDay = TitleFrameUIManager::kNoDay;

// Logs an error and returns an empty reference when there is no manager, so callers have to test
// the result.
Ref<TitleFrameUIManager> FindLoader() {
    if (!TitleFrameUIManager::instance) Log::Error("TitleFrameUIManager instance not found!");
    return TitleFrameUIManager::instance;
}

// Card phases sit one higher because None takes 0: Morning goes from 1 to 0, and Night from 4 to
// 3. None has no counterpart and becomes Morning.
DayPhase ToGamePhase(CardPhase phase) {
    return phase == CardPhase::None ? DayPhase::Morning : static_cast<DayPhase>(static_cast<int>(phase) - 1);
}

}  // namespace

void TitleFrameData::Describe(Type<TitleFrameData>& type) {
    using Self = TitleFrameData;
    type.Field("titleLingo", &Self::titleLingo).Field("dayPhase", &Self::dayPhase).Field("dayIndex", &Self::dayIndex);
}

void TitleFrameTrigger::Describe(Type<TitleFrameTrigger>& type) {
    using Self = TitleFrameTrigger;
    type.Field("titleFrameData", &Self::titleFrameData)
        .Field("sceneLoadMode", &Self::sceneLoadMode)
        .Field("applyDayPhaseManagerAfterLoad", &Self::applyDayPhaseManagerAfterLoad)
        .Field("postLoadDayIndex", &Self::postLoadDayIndex)
        .Field("sceneBuildIndex", &Self::sceneBuildIndex)
        .Field("gameScene", &Self::gameScene)
        .Field("playOnStart", &Self::playOnStart)
        .Field("titleFrameFadeInSound", &Self::titleFrameFadeInSound)
        .Operation("DisplaySmart", &Self::DisplaySmart)
        .Operation("TriggerDayPhaseTransition", &Self::TriggerDayPhaseTransition)
        .Operation("DisplayTitleOnly", &Self::DisplayTitleOnly)
        .Operation("DisplayPhaseAndTitle", &Self::DisplayPhaseAndTitle)
        .Operation("DisplayDayPhaseAndTitle", &Self::DisplayDayPhaseAndTitle)
        .Operation("TriggerSceneLoadFadeOnly", &Self::TriggerSceneLoadFadeOnly);
}

void TitleFrameTrigger::OnStart() {
    if (playOnStart) DisplaySmart();
}

// A card with phase None and day index 2 shows its title only; one with Evening and no day passes
// kNoDay on.
void TitleFrameTrigger::DisplaySmart() {
    if (titleFrameData.dayPhase == CardPhase::None) {
        DisplayTitleOnly();
    } else {
        DisplayDayPhaseAndTitle();
    }
}

// Takes the same path as DisplaySmart, under an operation name of its own.
void TitleFrameTrigger::TriggerDayPhaseTransition() {
    DisplaySmart();
}

void TitleFrameTrigger::DisplayTitleOnly() {
    Display(CardPhase::None, kNoDay);
}

void TitleFrameTrigger::DisplayPhaseAndTitle() {
    Display(titleFrameData.dayPhase, kNoDay);
}

void TitleFrameTrigger::DisplayDayPhaseAndTitle() {
    Display(titleFrameData.dayPhase, titleFrameData.dayIndex);
}

void TitleFrameTrigger::Display(CardPhase phase, int dayIndex) {
    const auto loader = FindLoader();
    if (!loader) return;
    loader->SetPendingTitleFrameFadeInSound(titleFrameFadeInSound);
    const LocalisedString& title = titleFrameData.titleLingo;
    const auto scene = TryGetSceneToLoad();
    // Also reached when the scene settings are wrong: TryGetSceneToLoad has logged the error, and
    // the card still shows, without a scene change.
    if (!scene) return loader->DisplayTitleFrame(title, phase, dayIndex);

    QueueDayPhaseManagerAfterLoadIfNeeded(*scene);
    // The load uses the same key, index or name, as the queued day and phase, which are matched
    // against the loaded scene by that key.
    if (sceneLoadMode == TitleFrameSceneLoadMode::BuildIndex) {
        loader->DisplayTitleFrameAndLoadScene(title, scene->buildIndex, phase, dayIndex);
    } else {
        loader->DisplayTitleFrameAndLoadScene(title, scene->name, phase, dayIndex);
    }
}

void TitleFrameTrigger::TriggerSceneLoadFadeOnly() {
    const auto scene = TryGetSceneToLoad();
    if (!scene) return Log::Error("TitleFrameTrigger on '{}' has no scene to load!", Name());
    // The name works for both load modes, since TryGetSceneToLoad fills it in for a build index
    // too. False means that no save is applied.
    if (const auto loader = FindLoader()) loader->LoadSceneWithFadeOnly(scene->name, false);
}

std::optional<SceneInfo> TitleFrameTrigger::TryGetSceneToLoad() const {
    if (sceneLoadMode == TitleFrameSceneLoadMode::SceneName) {
        if (std::string name = BkwdScenes::GetSceneName(gameScene); !name.empty()) return SceneInfo{std::move(name)};
        Log::Error(
            "TitleFrameTrigger on '{}' has Scene Load Mode = SceneName, but GameScene '{}' has no mapped scene name in "
            "BkwdScenes.",
            Name(), BkwdScenes::GetMemberName(gameScene));
    }
    if (sceneLoadMode == TitleFrameSceneLoadMode::BuildIndex) {
        // Index 0 is a valid scene; only negative values are turned down.
        if (sceneBuildIndex >= 0) return SceneInfo{Scenes::NameAt(sceneBuildIndex), sceneBuildIndex};
        Log::Error("TitleFrameTrigger on '{}' has Scene Load Mode = BuildIndex, but Build Index is < 0.", Name());
    }
    // Reached with mode None, and after either error above.
    return {};
}

// Expects TitleFrameUIManager::instance to be set; Display has checked it before calling.
void TitleFrameTrigger::QueueDayPhaseManagerAfterLoadIfNeeded(const SceneInfo& scene) const {
    if (!applyDayPhaseManagerAfterLoad) return;
    const int dayIndex = postLoadDayIndex >= 0 ? postLoadDayIndex : titleFrameData.dayIndex;
    if (dayIndex < 0) {
        Log::Warning(
            "TitleFrameTrigger on '{}' has 'Apply DayPhaseManager After Load' enabled, but both Post Load Day Index "
            "and Title Frame Day Index are -1 (skipping).",
            Name());
        return;
    }
    // Card days count from 0 and the manager's from 1, with later days held at the last. If
    // kLastDay were 3, index 0 would give day 1, and index 5 would become 2 and give day 3.
    const int day = std::min(dayIndex, DayPhaseManager::kLastDay - 1) + 1;
    const DayPhase phase = ToGamePhase(titleFrameData.dayPhase);
    if (sceneLoadMode == TitleFrameSceneLoadMode::BuildIndex) {
        TitleFrameUIManager::instance->QueuePostLoadDayPhase(scene.buildIndex, day, phase);
    } else {
        TitleFrameUIManager::instance->QueuePostLoadDayPhase(scene.name, day, phase);
    }
}

}  // namespace Brackwood
