#pragma once

#include <map>
#include <optional>

#include "devtools/replay/replay_log.h"
#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class PuzzleBase;
class TextAsset;

/// Brings the scene into a recorded state by setting its items and puzzle steps one by one. It presses nothing.
class ReplayPlayer : public Component {
public:
    static void Describe(Type<ReplayPlayer>& type);

    /// Only the items and puzzles that the scene has at this moment will be found.
    void LoadFromJson(const std::string& json);
    /// A path that is not absolute after all counts from the player's data folder.
    void LoadFromFile(const std::string& absolutePath);
    void PlayFromAssignedJson();

    /// Applies the next step at once, and the rest an interval apart.
    void Play(std::optional<float> intervalOverride = {});
    void Pause() { StopPlayback(); }
    /// Goes back to the first step, and does not play.
    void Restart();
    void StepNext();
    void StopPlayback();
    void Clear();

    bool IsPlaying() const { return _playRoutine.IsRunning(); }
    int CurrentIndex() const { return _cursor; }
    int StepCount() const { return static_cast<int>(_steps.size()); }

    bool includeInactive = true;
    Ref<TextAsset> recordingJson;
    bool autoPlayOnLoad = false;
    /// In real time.
    float stepIntervalSeconds = 0.25f;

private:
    void PlayAtOwnPace() { Play(); }
    Routine PlaySteps(float interval);
    void BuildLookups();
    void Apply(const ReplayStep& step);
    void ApplyToItem(const ReplayStep& step);
    void ApplyToPuzzle(const ReplayStep& step);

    std::vector<ReplayStep> _steps;
    int _cursor = 0;
    RoutineHandle _playRoutine;
    std::map<std::string, Ref<ItemDefinitionSO>> _itemByName;
    std::map<std::string, Ref<PuzzleBase>> _puzzleById;
    std::map<std::string, Ref<PuzzleBase>> _puzzleByName;
};

}  // namespace Brackwood
