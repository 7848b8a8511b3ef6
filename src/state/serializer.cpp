// The save service's life, its writes and the settings. Loading is in serializer_load.cpp.
#include "state/serializer.h"

#include <set>

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "puzzles/puzzle_base.h"
#include "state/bkwd_scenes.h"
#include "state/item_definition_registry.h"
#include "state/item_representer.h"
#include "state/stored_files.h"

namespace Brackwood {
namespace {

// Each is hundreds of times the size of a real file.
constexpr std::uintmax_t kMostSaveBytes = 1 << 20;
constexpr std::uintmax_t kMostSettingsBytes = 1 << 16;

// Held by the service and not by a `Serializer`, so listeners can subscribe through the static
// accessors while there is no instance.
struct Notices {
    Event<std::string, std::string, std::string> saved;
    Event<std::string, std::string> loadStarted;
};

bool IsInGameplayScene() {
    return BkwdScenes::IsGameplayScene(Scenes::Active().name, Scenes::Active().buildIndex);
}

// The settings share the save's folder, and `WriteSave` passes their file name to `Prune`.
std::filesystem::path SettingsFilePath() {
    return Serializer::GetSingleSlotSaveDirectory() / Serializer::SettingsFileName;
}

}  // namespace

void Serializer::Describe(Type<Serializer>& type) {
    using Self = Serializer;
    type.Field("autoSaveTime", &Self::autoSaveTime)
        .Field("autoSaveEnabled", &Self::autoSaveEnabled)
        .Field("SaveOnQuit", &Self::SaveOnQuit)
        .Field("SaveOnFocusLost", &Self::SaveOnFocusLost)
        .Field("SaveOnAndroidQuit", &Self::SaveOnAndroidQuit)
        .Field("ShowSaveLoadLogs", &Self::ShowSaveLoadLogs)
        .Field("TurnOffSerialiser", &Self::TurnOffSerialiser)
        .Operation("SaveAllData", &Self::SaveAllData)
        .Operation("AutoSaveData", &Self::AutoSaveData)
        .Operation("LoadAllData", &Self::LoadAllData)
        .Operation("LoadAutoSaveData", &Self::LoadAutoSaveData)
        .Operation("DeserializeGameData", &Self::DeserializeGameData);
}

Event<std::string, std::string, std::string>& Serializer::Saved() {
    return Service<Notices>().saved;
}

Event<std::string, std::string>& Serializer::LoadStarted() {
    return Service<Notices>().loadStarted;
}

std::filesystem::path Serializer::GetSingleSlotSaveDirectory() {
    return Files::DataFolder() / "Serialization" / "SaveFiles";
}

std::filesystem::path Serializer::GetSingleSlotSaveFilePath() {
    return GetSingleSlotSaveDirectory() / SingleSlotSaveFileName;
}

// Uses the overload that reports through an error code, so nothing is thrown. A save that is
// already gone sets no error and is not logged.
void Serializer::DeleteSingleSlotSave() {
    std::error_code failure;
    std::filesystem::remove(GetSingleSlotSaveFilePath(), failure);
    if (failure) Log::Error("[Serializer] Failed deleting the save: {}", failure.message());
}

std::string Serializer::ReadSave(const std::filesystem::path& file) {
    return StoredFiles::Read(file, kMostSaveBytes);
}

// Falls back to a search of the world while no manager has set `instance`. The result may still be
// null, so callers test it.
Ref<CameraManager2D> Serializer::FindCameraManager() {
    return CameraManager2D::instance ? CameraManager2D::instance : World::FindFirst<CameraManager2D>();
}

// The part after the last slash: "Room/Desk" has its slash at 4 and gives "Desk". A path with no
// slash, or one that ends in a slash, comes back whole.
std::string Serializer::ViewName(const std::string& cameraViewPath) {
    const size_t slash = cameraViewPath.rfind('/');
    if (slash == std::string::npos || cameraViewPath.ends_with('/')) return cameraViewPath;
    return cameraViewPath.substr(slash + 1);
}

void Serializer::ResubscribeRepresenters() {
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        if (representer) representer->ResubscribeAndApply();
    }
}

// The first instance wins. A later one destroys its own object and returns before it subscribes,
// so a scene load is handled by one service only.
void Serializer::OnCreate() {
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    World::KeepAcrossLoads(Owner());
    Scenes::Loaded().Add(this, &Serializer::OnSceneLoaded);
}

void Serializer::OnStart() {
    // A call to `Settings` may have read the file already. Reading it again would replace the map
    // that is in use.
    if (!TurnOffSerialiser && !settings) LoadSettings();
}

void Serializer::OnUpdate() {
    if (!autoSaveEnabled) return;
    autoSaveTimer += Time::Delta();
    if (autoSaveTimer <= autoSaveTime) return;
    // Keeps the overshoot, which counts when the save is turned away before `WriteSave`: with a
    // limit of 20, a timer at 20.5 goes on from 0.5. A save that gets as far as `WriteSave` sets
    // the timer to 0 instead.
    autoSaveTimer -= autoSaveTime;
    AutoSaveData("Timer");
}

void Serializer::OnApplicationPause(bool paused) {
    if (paused) AutoSaveData("Pause");
    if (autoSaveEnabled && SaveOnAndroidQuit) SaveAllData();
}

void Serializer::OnApplicationFocus(bool focused) {
    if (!focused && !TurnOffSerialiser && SaveOnFocusLost) SaveGameDataToDisk("OnApplicationFocusLost");
    if (SaveOnAndroidQuit) SaveAllData();
}

// One save at most: the second switch counts only when the first branch is not taken.
void Serializer::OnApplicationQuit() {
    if (!TurnOffSerialiser && SaveOnQuit) {
        SaveGameDataToDisk("OnApplicationQuit");
    } else if (SaveOnAndroidQuit) {
        SaveAllData();
    }
}

// During a load the refresh is skipped, since the save being loaded is the one to keep. The hold
// ends here in either case, and only after the refresh, which goes straight to `WriteSave` and so
// is not stopped by it.
void Serializer::OnSceneLoaded(const SceneInfo& scene) {
    if (IsEnabled() && !TurnOffSerialiser && !currentlyLoading && IsInGameplayScene()) {
        OnSceneLoadedRefreshSingleSlotSave(scene);
    }
    heldUntilNextScene = false;
}

// Brings the save in line with the scene that has just come in. A missing, blank, unreadable or
// nameless save is replaced at once, and the reason tells which case it was. A save of another
// scene is replaced after the items have been reset.
void Serializer::OnSceneLoadedRefreshSingleSlotSave(const SceneInfo& scene) {
    if (!StoredFiles::Exists(GetSingleSlotSaveFilePath())) return WriteSave("SceneLoaded:" + scene.name);

    std::string savedScene;
    try {
        const std::string json = ReadSave(GetSingleSlotSaveFilePath());
        if (IsBlank(json)) return WriteSave("SceneLoadedEmptySave:" + scene.name);
        savedScene = CombinedSaveData::FromJson(json).sceneName;
    } catch (const std::exception& failure) {
        Log::Warning("[SERIALIZER] Failed to inspect existing save on scene load: {}. Forcing new save.",
                     failure.what());
        return WriteSave("SceneLoadedError:" + scene.name);
    }
    if (savedScene.empty()) return WriteSave("SceneLoadedUnknownSave:" + scene.name);
    // The save already belongs to this scene. Writing now would put the newly loaded scene's state
    // over the progress it holds.
    if (savedScene == scene.name) return;

    const std::string change = savedScene + "->" + scene.name;
    // The reset comes before the write, so the new save records the items as they stand after it.
    // Going from "Attic" to "Cellar" gives the reason "SceneChanged:Attic->Cellar".
    ItemDefinitionResetService::ResetAllToDefault("Serializer.OnSceneLoadedRefreshSingleSlotSave:" + change);
    StartRoutine(ResubscribeRepresentersNextFrame());
    WriteSave("SceneChanged:" + change);
}

Routine Serializer::ResubscribeRepresentersNextFrame() {
    co_await NextFrame();
    ResubscribeRepresenters();
}

void Serializer::HoldSavesUntilNextScene() {
    if (instance) instance->heldUntilNextScene = true;
}

// Unlike the hold, this is not cleared by a scene load: saves requested through
// `SaveGameDataToDisk` stay blocked until the caller passes false.
void Serializer::SetContinuePending(bool pending) {
    if (instance) instance->continuePending = pending;
}

void Serializer::SaveAllData() {
    SaveGameDataToDisk("ManualSave");
}

void Serializer::CheckUpdatePuzzle() {
    AutoSaveData("PuzzleUpdate");
}

void Serializer::AutoSaveData(const std::string& reason) {
    SaveAutoSaveData(false, reason);
}

// The override lifts only the autosave switch. The scene check here and the checks in
// `SaveGameDataToDisk` still apply. The reason "Timer" is passed on as "Autosave:Timer".
void Serializer::SaveAutoSaveData(bool saveOverride, const std::string& reason) {
    if (!(autoSaveEnabled || saveOverride) || !IsInGameplayScene()) return;
    SaveGameDataToDisk("Autosave:" + (reason.empty() ? "Unspecified" : reason));
}

// With a limit of 20 and a timer at 13.5 this is 6.5. The timer can run past the limit, hence the
// floor of 0, which is also the answer while autosave is off.
float Serializer::GetAutoSaveTimeRemaining() const {
    return autoSaveEnabled ? std::max(0.f, autoSaveTime - autoSaveTimer) : 0;
}

// The gate for requested saves. A load, a hold or a pending continue means that the running scene
// does not show the player's progress, and writing it would replace a good save.
void Serializer::SaveGameDataToDisk(const std::string& reason) {
    if (!IsEnabled() || currentlyLoading || heldUntilNextScene || continuePending) return;
    WriteSave(reason);
}

// Writes without the checks of `SaveGameDataToDisk`, so a new caller must make sure itself that
// the scene may be saved. The timer restarts even when nothing is written. `Saved` is raised only
// if the write succeeds.
void Serializer::WriteSave(const std::string& reason) {
    ResetAutoSaveTimer();
    if (!IsInGameplayScene()) return;
    const std::filesystem::path file = GetSingleSlotSaveFilePath();
    StoredFiles::Prune(file, SettingsFileName, warnedOfLinkedFolder);
    const CombinedSaveData save = SerializeGameData();
    if (StoredFiles::Write(file, save.ToJson())) Saved().Raise(reason, save.sceneName, ViewName(save.cameraViewPath));
}

CombinedSaveData Serializer::SerializeGameData() const {
    CombinedSaveData save;
    for (const auto& puzzle : World::FindAll<PuzzleBase>()) {
        save.puzzles.push_back({puzzle->Id, puzzle->CurrentPuzzleStep(), puzzle->MyCurrentState()});
    }

    std::set<std::string> savedItems;
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        const auto item = representer->ItemDefinition();
        // Several representers may show one item. The set lets the first through, so two that
        // share "Lamp" give one entry. Items without a name are left out, since loading finds them
        // by name.
        if (!item || item->Name().empty() || !savedItems.insert(item->Name()).second) continue;
        save.itemDefinitions.push_back({item->Name(), item->CurrentStateIndex()});
    }

    if (const auto camera = FindCameraManager()) {
        // Before any view has been chosen, the start view stands in. With neither, the path stays
        // empty and a load leaves the camera alone.
        const auto view = camera->currentView ? camera->currentView : camera->startView;
        if (view) save.cameraViewPath = view->Owner()->Path();
    }

    save.sceneName = Scenes::Active().name;
    save.sceneBuildIndex = Scenes::Active().buildIndex;
    // The flag goes up only when the hallway is running and a manager is found. Without it, a load
    // ignores the day and phase fields, which keep their defaults.
    if (const auto phases = save.sceneName == kHallwayScene ? DayPhaseManager::Find() : nullptr) {
        save.hasHallwayDayPhase = true;
        save.hallwayDayIndex = phases->CurrentDay();
        save.hallwayPhase = phases->CurrentPhase();
    }
    return save;
}

// Changes the map first and then writes all of it, so the settings already read from the file are
// kept.
void Serializer::ChangeSetting(const std::string& setting, SettingValue value) {
    Settings().Set(setting, std::move(value));
    SaveSettings();
}

std::optional<SettingValue> Serializer::GetSetting(const std::string& setting) {
    return Settings().Get(setting);
}

void Serializer::SaveSettings() {
    StoredFiles::Write(SettingsFilePath(), Settings().ToJson());
}

void Serializer::LoadSettings() {
    try {
        settings = SettingsMap::FromJson(LoadSettingsDataFromDisk());
    } catch (const std::exception& failure) {
        Log::Warning("[Serializer] Failed reading {}: {}", SettingsFileName, failure.what());
        // An empty map still counts as loaded. `Settings` relies on this: it dereferences right
        // after the call, and the file is not read again on each use.
        settings.emplace();
    }
}

// The empty text for a missing file becomes an empty map in `SettingsMap::FromJson`, so a first
// run logs no warning.
std::string Serializer::LoadSettingsDataFromDisk() {
    const std::filesystem::path file = SettingsFilePath();
    return StoredFiles::Exists(file) ? StoredFiles::Read(file, kMostSettingsBytes) : "";
}

SettingsMap& Serializer::Settings() {
    if (!settings) LoadSettings();
    return *settings;
}

}  // namespace Brackwood
