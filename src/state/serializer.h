#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "state/save_data.h"
#include "state/settings_map.h"

namespace Brackwood {

class Camera2DView;
class CameraManager2D;
class SceneLoad;
struct SceneInfo;

/// The save service: it keeps the one save and the settings on disk, and outlives scenes. See docs/saves.md.
class Serializer : public Component {
public:
    using DataLoaded = Event<>;

    struct SavedSceneInfo {
        std::string sceneName;
        /// May be empty.
        std::string cameraViewPath;
        int sceneBuildIndex = 0;
    };

    static constexpr const char* SingleSlotSaveFileName = "Game.json";
    static constexpr const char* SettingsFileName = "Settings.json";

    static void Describe(Type<Serializer>& type);
    static inline Ref<Serializer> instance;

    // The files.

    static std::filesystem::path GetSingleSlotSaveDirectory();
    static std::filesystem::path GetSingleSlotSaveFilePath();
    static void DeleteSingleSlotSave();
    /// Nothing unless there is a readable save that names a scene.
    static std::optional<SavedSceneInfo> TryGetSavedSceneInfo();
    static std::optional<std::string> TryGetSavedSceneName();

    /// After each save that reached the disk: the reason, the scene and the view's name, which may be empty.
    static Event<std::string, std::string, std::string>& Saved();
    /// When a load has accepted a save: the scene and the view's name.
    static Event<std::string, std::string>& LoadStarted();

    // Saving. Nothing is written outside gameplay scenes, during a load or a hold, or while this is disabled.

    void SaveGameDataToDisk(const std::string& reason);
    void SaveAllData();
    void AutoSaveData(const std::string& reason);
    /// `saveOverride` saves even while autosave is off.
    void SaveAutoSaveData(bool saveOverride, const std::string& reason);
    void CheckUpdatePuzzle();
    void ResetAutoSaveTimer() { autoSaveTimer = 0; }
    float GetAutoSaveTimeRemaining() const;
    /// The running scene as a save.
    CombinedSaveData SerializeGameData() const;

    /// For when the running scene no longer stands for the player's progress: its items have been reset, or its save
    /// has been deleted by a new game or the ending. Saving goes on by itself once another scene is in.
    static void HoldSavesUntilNextScene();
    /// For a continue, whose scene stands at its defaults until `LoadAllData` is called.
    static void SetContinuePending(bool pending);

    // Loading. A blank path means the save file.

    static bool IsApplyingSaveData() { return instance && instance->currentlyLoading; }
    /// Applies the save at once when its scene is running, and otherwise loads that scene first.
    void LoadAllData(const std::string& path, bool forceReloadScene);
    void LoadAutoSaveData(int index);
    /// Empty when the file is missing or cannot be read.
    std::string LoadGameDataFromDisk(const std::string& path) const;
    void DeserializeGameData(const std::string& path);
    void DeserializeGameDataFromJson(const std::string& json);
    void ApplySavedCameraView(const std::string& path) const;

    // Settings. The file is read before the first use of the map.

    /// Writes the whole file.
    void ChangeSetting(const std::string& setting, SettingValue value);
    std::optional<SettingValue> GetSetting(const std::string& setting);
    void SaveSettings();
    void LoadSettings();
    /// Empty when there is no file. Throws when it cannot be read.
    static std::string LoadSettingsDataFromDisk();

    /// Raised once a save has been applied: puzzles first, then items, then the camera.
    DataLoaded onDataLoaded;

    float autoSaveTime = 20;
    bool autoSaveEnabled = true;
    bool SaveOnQuit = true;
    bool SaveOnFocusLost = true;
    /// One more save on every pause, resume, change of focus and quit: a phone may end the game without notice.
    bool SaveOnAndroidQuit = true;
    /// Whether the developer tools start with their notice of each save and load switched on.
    bool ShowSaveLoadLogs = false;
    /// No saves on a scene load, a quit or a loss of focus, and no continue across a scene load.
    bool TurnOffSerialiser = true;

private:
    /// The one scene whose day and phase are saved.
    static constexpr const char* kHallwayScene = "Day_1-3_Hallway";

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    static std::string ReadSave(const std::filesystem::path& file);
    /// Nothing for a text that is no save.
    static std::optional<CombinedSaveData> Parse(const std::string& json);
    static Ref<CameraManager2D> FindCameraManager();
    static std::string ViewName(const std::string& cameraViewPath);
    static void ResubscribeRepresenters();

    void OnSceneLoaded(const SceneInfo& scene);
    void OnSceneLoadedRefreshSingleSlotSave(const SceneInfo& scene);
    Routine ResubscribeRepresentersNextFrame();
    void WriteSave(const std::string& reason);

    void BeginLoad(const std::string& path, bool forceReloadScene);
    Routine ApplyOnceLoaded(std::shared_ptr<SceneLoad> load, CombinedSaveData save);
    void Apply(const CombinedSaveData& save);
    Routine ApplyDayPhaseThenFinish(CombinedSaveData save);
    void FinishApplying(const CombinedSaveData& save);
    static Ref<Camera2DView> ResolveSavedCameraView(const CameraManager2D& cam2D,
                                                    const std::string& savedCameraViewPath);

    SettingsMap& Settings();

    float autoSaveTimer = 0;
    bool currentlyLoading = false;
    bool heldUntilNextScene = false;
    bool continuePending = false;
    /// A save folder reached through a link is warned of once in a run.
    bool warnedOfLinkedFolder = false;
    RoutineHandle pendingLoad;
    std::optional<SettingsMap> settings;
};

}  // namespace Brackwood
