// The scene changes of TitleFrameUIManager: a load is held until the screen is black.
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/camera/camera_2d_view.h"
#include "presentation/audio/audio_mixer_settings_applier.h"
#include "state/item_definition_registry.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

/// Real seconds.
constexpr float kContinueTimeout = 10;

}  // namespace

// A finished load no longer counts as pending, even while its handle is still held;
// WaitForPendingLoad drops the handle afterwards.
bool TitleFrameUIManager::HasPendingSceneLoad() const {
    return pendingSceneLoad && !pendingSceneLoad->IsDone();
}

void TitleFrameUIManager::LoadSceneWithFadeOnly(const std::string& sceneName, bool applySingleSlotSaveAfterLoad) {
    // The refusal comes first, so a refused request leaves the running load, its flags and its
    // routine as they were.
    if (RefuseWhilePending("'" + sceneName + "'")) return;
    // A card that ran on would close the overlay, and with it end this load before its save is applied.
    if (applySingleSlotSaveAfterLoad) StopTitleRoutine();
    // Must come after StopTitleRoutine, whose EndContinue clears both of these flags.
    pendingApplySingleSlotSaveAfterLoad = continuing = applySingleSlotSaveAfterLoad;
    HoldLoad(Scenes::Load(sceneName), "TitleFrameUIManager.LoadSceneWithFadeOnly:" + sceneName + ":at-black");
    activeTitleRoutine = StartRoutine(FadeOnlyRoutine());
}

void TitleFrameUIManager::DisplayTitleFrameAndLoadScene(const LocalisedString& title, const std::string& sceneName,
                                                        DayPhase dayPhase, int dayIndex) {
    if (RefuseWhilePending("'" + sceneName + "'")) return;
    HoldLoad(Scenes::Load(sceneName), "TitleFrameUIManager.DisplayTitleFrameAndLoadScene:" + sceneName + ":at-black");
    StartCard(title, {dayPhase, dayIndex});
}

void TitleFrameUIManager::DisplayTitleFrameAndLoadScene(const LocalisedString& title, int sceneBuildIndex,
                                                        DayPhase dayPhase, int dayIndex) {
    if (RefuseWhilePending(fmt::format("build index {}", sceneBuildIndex))) return;
    HoldLoad(Scenes::Load(sceneBuildIndex),
             fmt::format("TitleFrameUIManager.DisplayTitleFrameAndLoadScene:buildIndex={}:at-black", sceneBuildIndex));
    StartCard(title, {dayPhase, dayIndex});
}

bool TitleFrameUIManager::RefuseWhilePending(const std::string& request) const {
    if (!HasPendingSceneLoad()) return false;
    Log::Warning("[TitleFrameUIManager] Scene load already pending, ignoring new request to load {}.", request);
    return true;
}

// Takes over a load that was just started and keeps its scene out until ActivatePendingSceneLoad.
// A null load counts as nothing pending, so FadeOnlyRoutine then runs through without waiting for
// a scene.
void TitleFrameUIManager::HoldLoad(std::shared_ptr<SceneLoad> load, std::string resetReason) {
    SetTitleTransitionBlock(true);
    pendingSceneLoad = std::move(load);
    pendingSceneResetReason = std::move(resetReason);
    if (pendingSceneLoad) pendingSceneLoad->allowActivation = false;
}

void TitleFrameUIManager::ActivatePendingSceneLoad() {
    // FadeOnlyRoutine and CloseOverlay both come here for the same load; the second test makes the
    // later call do nothing.
    if (!pendingSceneLoad || pendingSceneLoad->allowActivation) return;
    Serializer::HoldSavesUntilNextScene();
    Serializer::SetContinuePending(pendingApplySingleSlotSaveAfterLoad);
    ItemDefinitionResetService::ResetAllToDefault(pendingSceneResetReason);
    // Set last: from here on the scene may come in, and the calls above have to be made before it
    // does.
    pendingSceneLoad->allowActivation = true;
}

Routine TitleFrameUIManager::WaitForPendingLoad() {
    co_await Until([&] { return !HasPendingSceneLoad(); });
    pendingSceneLoad.reset();
}

Routine TitleFrameUIManager::FadeOnlyRoutine() {
    skipRequested = false;
    isTitleFrameActive = true;
    ShowOverlay();
    mainGrp->alpha = 0;
    contentsGrp->alpha = 0;
    titleText->SetText("");
    co_await Tweens::Fade(mainGrp, 1, kFadeSeconds).Finished();

    // The black layer is opaque by now, so the change of scene behind it is not seen.
    ShowLoadingIcon();
    PlayPendingFadeInSound();
    ActivatePendingSceneLoad();
    co_await WaitForPendingLoad();

    // Reads and clears the flag in one step, so the save is applied for this load only.
    const bool isContinue = std::exchange(pendingApplySingleSlotSaveAfterLoad, false);
    if (isContinue && Serializer::instance && !Serializer::instance->TurnOffSerialiser) co_await ContinueFromSave();
    // With sound effects muted, the fade-out is awaited so that EndContinue gives the level back
    // only once the overlay is gone. Otherwise the close is merely started, and the continue ends
    // while it still runs.
    if (mutedApplier) {
        co_await DisableTitleFrameAndWaitForFadeOut();
    } else {
        CloseOverlay();
    }
    EndContinue();
}

Routine TitleFrameUIManager::ContinueFromSave() {
    MuteSoundEffects();
    const auto serializer = Serializer::instance;
    // Cleared before the handler is added, so a report that arrives during LoadAllData itself
    // still counts and the loop below ends without waiting a frame.
    saveApplied = false;
    // An earlier continue may have been stopped during its wait, before its own removal ran.
    // Removing first keeps the handler from being added twice.
    serializer->onDataLoaded.Remove(this, &TitleFrameUIManager::NoteDataLoaded);
    serializer->onDataLoaded.Add(this, &TitleFrameUIManager::NoteDataLoaded);
    serializer->LoadAllData("", false);
    Serializer::SetContinuePending(false);

    // Gives up after kContinueTimeout, so a save that never reports back cannot keep the screen
    // black for good.
    for (float left = kContinueTimeout; !saveApplied && left > 0; left -= Time::RealDelta()) co_await NextFrame();
    serializer->onDataLoaded.Remove(this, &TitleFrameUIManager::NoteDataLoaded);
}

void TitleFrameUIManager::MuteSoundEffects() {
    const auto applier = World::FindFirst<AudioMixerSettingsApplier>();
    // A second mute would store the already muted level as the one to restore, so an existing mute
    // is left alone.
    if (!applier || mutedApplier) return;
    if (const auto level = applier->TryBeginTemporarySfxMute()) {
        mutedApplier = applier;
        sfxLevelBeforeMute = *level;
    }
}

void TitleFrameUIManager::EndContinue() {
    // Emptying mutedApplier as it is read means the level is restored once, however often
    // StopTitleRoutine and FadeOnlyRoutine call this.
    if (const auto applier = std::exchange(mutedApplier, {})) applier->EndTemporarySfxMute(sfxLevelBeforeMute);
    pendingApplySingleSlotSaveAfterLoad = continuing = false;
    Serializer::SetContinuePending(false);
}

void TitleFrameUIManager::QueuePostLoadDayPhase(const std::string& sceneName, int day, Brackwood::DayPhase phase) {
    pendingPostLoadDayPhase = {.sceneName = sceneName, .day = day, .phase = phase};
}

void TitleFrameUIManager::QueuePostLoadDayPhase(int sceneBuildIndex, int day, Brackwood::DayPhase phase) {
    pendingPostLoadDayPhase = {
        .matchByBuildIndex = true, .sceneBuildIndex = sceneBuildIndex, .day = day, .phase = phase};
}

void TitleFrameUIManager::OnSceneLoaded(const SceneInfo& scene) {
    // The new scene may have brought another InteractionManager, so the block is set again on the
    // current one.
    if (blockingInput) SetTitleTransitionBlock(true);
    ApplyQueuedDayPhase(scene);
    ResolvePendingTargetCameraPath();
    // Dropped even when it named no view: a path gets one try per scene load.
    pendingTargetCameraPath.clear();
}

void TitleFrameUIManager::ApplyQueuedDayPhase(const SceneInfo& scene) {
    if (!pendingPostLoadDayPhase) return;
    const PendingPostLoadDayPhase queued = *pendingPostLoadDayPhase;
    // A scene that does not match leaves the request queued for a later load.
    if (queued.matchByBuildIndex ? queued.sceneBuildIndex != scene.buildIndex : queued.sceneName != scene.name) return;
    // Cleared before the search, so a matching scene without a DayPhaseManager uses the request up
    // and only logs a warning.
    pendingPostLoadDayPhase.reset();

    for (const auto& phases : World::FindAll<DayPhaseManager>(Include::Inactive)) {
        // A manager kept across loads does not belong to the new scene and is passed over. The
        // first other one gets the day, and the search ends.
        if (!World::IsKeptAcrossLoads(phases->Owner())) return phases->SetDayPhase(queued.day, queued.phase);
    }
    Log::Warning("[TitleFrameUIManager] Queued day/phase for '{}', but no DayPhaseManager was found in that scene.",
                 scene.name);
}

bool TitleFrameUIManager::ResolvePendingTargetCameraPath() {
    const auto object = pendingTargetCameraPath.empty() ? nullptr : World::Find(pendingTargetCameraPath);
    const auto view = object ? object->GetComponent<Camera2DView>() : nullptr;
    if (!view) return false;
    targetCameraView = view;
    pendingTargetCameraPath.clear();
    return true;
}

}  // namespace Brackwood
