#pragma once

#include "devtools/replay/state_watcher.h"

namespace Brackwood {

class InteractableBase;

/// Records a play-through: each interaction, and each change of an item or puzzle with the interaction behind it.
class ReplayRecorder : public StateWatcher {
public:
    static void Describe(Type<ReplayRecorder>& type);

    /// The steps of this game: a new game begins the log afresh.
    const std::vector<ReplayStep>& Steps() const { return _steps; }
    void ClearLog();
    std::string GetJson() const;
    /// A path that is not absolute after all counts from the player's data folder.
    void SaveJsonTo(const std::string& absolutePath) const;

    bool captureInteractableEvents = true;
    bool captureItemDefinitionChanges = true;
    bool capturePuzzleStepChanges = true;
    /// For how many real seconds after an interaction the changes are put down to it.
    float causeRetainSeconds = 0.35f;

private:
    void OnCreate() override;
    bool WatchesItems() const override { return captureItemDefinitionChanges; }
    bool WatchesPuzzles() const override { return capturePuzzleStepChanges; }
    void OnChange(ReplayStep step) override;
    void Subscribe() override;
    void UnsubscribeAll() override;

    void RecordInteraction(StepType type, std::string_view header, const Ref<InteractableBase>& interactable);
    void AddStep(ReplayStep step);
    Routine ClearCauseLater();

    std::vector<Ref<InteractableBase>> _interactablesSubscribed;
    std::vector<ReplayStep> _steps;
    Ref<InteractableBase> _currentCause;
    RoutineHandle _clearCauseRoutine;
};

}  // namespace Brackwood
