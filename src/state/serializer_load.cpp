// How the save service reads a save and applies it to a scene.
#include <algorithm>
#include <map>

#include "engine/core/guard.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "interaction/camera/camera_manager_2d.h"
#include "puzzles/puzzle_base.h"
#include "state/bkwd_scenes.h"
#include "state/item_definition_registry.h"
#include "state/item_representer.h"
#include "state/serializer.h"
#include "state/stored_files.h"

namespace Brackwood {
namespace {

constexpr std::string_view kReader = "[Serializer] The save";

// The state is set after the step, and `Initialize` runs last so that it sees both. It goes by the
// state the puzzle has now, so a puzzle whose saved state is missing or refused is still
// initialized if its own state is enabled or complete.
void Restore(PuzzleBase& puzzle, const SavedPuzzleState& saved) {
    if (saved.CurrentPuzzleStep) puzzle.SetCurrentPuzzleStep(puzzle.StepFromFile(*saved.CurrentPuzzleStep, kReader));
    if (saved.MyCurrentState && puzzle.IsStateFromFile(*saved.MyCurrentState, kReader)) {
        puzzle.SetMyCurrentState(*saved.MyCurrentState);
    }
    const int state = puzzle.MyCurrentState();
    if (state == PuzzleBase::kEnabled || state == PuzzleBase::kComplete) puzzle.Initialize();
}

// Matches puzzles by `Id`. Those without one cannot be told apart and are skipped, and where two
// share one, the last found is restored. Saved entries with no puzzle in this scene are ignored.
void ApplyPuzzles(const std::vector<SavedPuzzleState>& savedPuzzles) {
    std::map<std::string, Ref<PuzzleBase>> GUIDPuzzleTable;
    for (const auto& puzzle : World::FindAll<PuzzleBase>()) {
        if (!puzzle->Id.empty()) GUIDPuzzleTable[puzzle->Id] = puzzle;
    }
    for (const SavedPuzzleState& saved : savedPuzzles) {
        const auto found = GUIDPuzzleTable.find(saved.Id);
        if (found == GUIDPuzzleTable.end() || !found->second) continue;
        // One puzzle that fails must not cost the player the items.
        Guard(found->second.Get(), [&] { Restore(*found->second, saved); });
    }
}

// If the save names an item twice, the later entry counts. Items that the save does not name keep
// their state.
void ApplyItems(const std::vector<SavedItemDefinitionState>& savedItems) {
    std::map<std::string, int> stateByName;
    for (const SavedItemDefinitionState& saved : savedItems) stateByName[saved.itemName] = saved.stateIndex;
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        const auto item = representer ? representer->ItemDefinition() : nullptr;
        if (!item) continue;
        // `extract` takes the entry out of the map, so an item shared by several representers is
        // set once: the first finds "Lamp" and its index, the second gets an empty handle.
        if (const auto saved = stateByName.extract(item->Name())) item->SetStateIndex(saved.mapped());
    }
}

// Prefers a view that the forbidden one offers itself, then the start view if it may be restored.
// Null leaves the camera where it is.
Ref<Camera2DView> ResolveForbiddenViewFallback(const CameraManager2D& cam2D, Camera2DView& forbiddenView) {
    if (const auto permitted = forbiddenView.FindRestorableView()) return permitted;
    return cam2D.startView && cam2D.startView->AllowRestoreFromSave() ? cam2D.startView : nullptr;
}

}  // namespace

// `FromJson` accepts null and would return a save full of defaults, which callers would then
// apply, so null is turned away first. Blank text, as from a missing file, throws there and also
// ends as nothing.
std::optional<CombinedSaveData> Serializer::Parse(const std::string& json) {
    if (Trimmed(json) == "null") return {};
    try {
        return CombinedSaveData::FromJson(json);
    } catch (const std::exception&) {
        return {};
    }
}

// A null save needs no check of its own here: it parses to an empty scene name, which already
// counts as nothing.
std::optional<Serializer::SavedSceneInfo> Serializer::TryGetSavedSceneInfo() {
    try {
        const auto save = CombinedSaveData::FromJson(ReadSave(GetSingleSlotSaveFilePath()));
        if (save.sceneName.empty()) return {};
        return SavedSceneInfo{save.sceneName, save.cameraViewPath, save.sceneBuildIndex};
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<std::string> Serializer::TryGetSavedSceneName() {
    const auto saved = TryGetSavedSceneInfo();
    return saved ? std::optional(saved->sceneName) : std::nullopt;
}

// Both failures are logged here and end as empty text, which `Parse` turns into nothing, so a load
// stops without a further message.
std::string Serializer::LoadGameDataFromDisk(const std::string& path) const {
    const std::filesystem::path file = IsBlank(path) ? GetSingleSlotSaveFilePath() : std::filesystem::path(path);
    if (!StoredFiles::Exists(file)) {
        Log::Error("[Serializer] Save file not found: {}", file.string());
        return "";
    }
    try {
        return ReadSave(file);
    } catch (const std::exception& failure) {
        Log::Error("[Serializer] Failed reading the save: {}", failure.what());
        return "";
    }
}

void Serializer::LoadAllData(const std::string& path, bool forceReloadScene) {
    // Set before any work, so that a save requested by something the load touches is refused while
    // the scene is half restored.
    currentlyLoading = true;
    Guard(this, [&] { BeginLoad(path, forceReloadScene); });
    // Stays true only while `ApplyOnceLoaded` is waiting for a scene, and that routine clears it.
    // When the save was applied at once or refused, and no earlier load is still waiting, it drops
    // here.
    currentlyLoading = pendingLoad.IsRunning();
}

// There is one save slot, so the index selects nothing.
void Serializer::LoadAutoSaveData(int /*index*/) {
    LoadAllData("", false);
}

// Checks the save before anything is announced or changed. A save refused as not gameplay is
// deleted only when it is the default one; a file the caller named is kept.
void Serializer::BeginLoad(const std::string& path, bool forceReloadScene) {
    const auto save = Parse(LoadGameDataFromDisk(path));
    if (!save) return;
    if (!BkwdScenes::IsGameplaySave(save->sceneName, save->sceneBuildIndex)) {
        Log::Warning(
            "[SERIALIZER] Loaded save for scene '{0}' (index {1}) which is not marked as gameplay; skipping load.",
            save->sceneName, save->sceneBuildIndex);
        // Left in place, it would be offered again on every start.
        if (IsBlank(path)) DeleteSingleSlotSave();
        return;
    }
    LoadStarted().Raise(save->sceneName, ViewName(save->cameraViewPath));

    // With "Attic" running, a save of "Attic" is applied at once unless a reload is forced, while
    // one of "Cellar" loads that scene first. A save without a scene name is applied to whatever
    // is running.
    const bool needsScene = !save->sceneName.empty() && (forceReloadScene || save->sceneName != Scenes::Active().name);
    if (!needsScene) return Apply(*save);

    const auto load = Scenes::Load(save->sceneName);
    // Must come before the hold and the reset: if no load has started, the running scene goes on
    // with its items untouched and can still be saved.
    if (!load) return;
    // Should the scene prove faulty, the old one runs on with its items reset, and must not be saved.
    HoldSavesUntilNextScene();
    ItemDefinitionResetService::ResetAllToDefault("Serializer.LoadAllData:" + save->sceneName);
    // An earlier load may still be waiting. Left running, it would apply its older save as well
    // and clear `currentlyLoading` too soon.
    pendingLoad.Stop();
    pendingLoad = StartRoutine(ApplyOnceLoaded(load, *save));
}

// Takes the load and the save by value, because the routine outlives the locals of `BeginLoad`.
Routine Serializer::ApplyOnceLoaded(std::shared_ptr<SceneLoad> load, CombinedSaveData save) {
    co_await Until([&] { return load->IsDone(); });
    if (!load->HasFailed() && !TurnOffSerialiser) Guard(this, [&] { Apply(save); });
    // Reached after a failed load too, and the guard keeps an error in `Apply` from skipping it.
    // Otherwise the flag would stay set and block requested saves.
    currentlyLoading = false;
}

void Serializer::DeserializeGameData(const std::string& path) {
    DeserializeGameDataFromJson(LoadGameDataFromDisk(path));
}

// Applies to the running scene as it is, without the gameplay check, the `LoadStarted` notice or
// the scene change of `BeginLoad`.
void Serializer::DeserializeGameDataFromJson(const std::string& json) {
    if (const auto save = Parse(json)) Apply(*save);
}

void Serializer::Apply(const CombinedSaveData& save) {
    for (const std::string& key : save.wrongTypes) {
        Log::Warning("[Serializer] Skipped a saved value of the wrong type under '{}'.", key);
    }
    ApplyPuzzles(save.puzzles);
    ApplyItems(save.itemDefinitions);
    // Comes after the items, so that the representers, inactive ones included, apply the restored
    // states.
    ResubscribeRepresenters();
    if (save.hasHallwayDayPhase && save.sceneName == kHallwayScene) {
        StartRoutine(ApplyDayPhaseThenFinish(save));
    } else {
        FinishApplying(save);
    }
}

// Holds its own copy of the save, since the caller's may be gone after the wait. Without a day
// phase manager, it still finishes a frame later.
Routine Serializer::ApplyDayPhaseThenFinish(CombinedSaveData save) {
    if (const auto phases = DayPhaseManager::Find()) phases->SetDayPhase(save.hallwayDayIndex, save.hallwayPhase);
    // The phase may have shown the saved view, which has yet to start.
    co_await NextFrame();
    FinishApplying(save);
}

// The camera is set before the event, so listeners find the scene fully restored. The event is
// raised even when no view could be restored.
void Serializer::FinishApplying(const CombinedSaveData& save) {
    ApplySavedCameraView(save.cameraViewPath);
    onDataLoaded.Raise();
}

void Serializer::ApplySavedCameraView(const std::string& path) const {
    const auto camera = FindCameraManager();
    if (path.empty() || !camera) return;
    if (const auto view = ResolveSavedCameraView(*camera, path)) {
        camera->SetCameraNode(view, E_ViewDirection::Forward, true);
    }
}

// "Room/Desk" is looked up as "/Room/Desk". A missing or inactive object, or one without a view,
// gives null. The fallback is only for a view that exists but may not be restored.
Ref<Camera2DView> Serializer::ResolveSavedCameraView(const CameraManager2D& cam2D,
                                                     const std::string& savedCameraViewPath) {
    // A saved path always starts at the root, also when it is a single name.
    const auto object = World::Find("/" + savedCameraViewPath);
    const auto view = object && object->IsActiveInHierarchy() ? object->GetComponent<Camera2DView>() : nullptr;
    if (!view) return {};
    return view->AllowRestoreFromSave() ? view : ResolveForbiddenViewFallback(cam2D, *view);
}

}  // namespace Brackwood
