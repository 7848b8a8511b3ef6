/*
 * Gathers a game's interactions and state changes into a list of steps that can be written out as
 * JSON. Interactions arrive through listeners on each interactable found, and item and puzzle
 * changes through OnChange from the base class; both end in AddStep. The latest interaction is
 * held for a short while as the cause, and changes that arrive meanwhile carry its name and id.
 * Subscribe and UnsubscribeAll extend those of the base class, so a rescan renews the interactable
 * listeners as well.
 */
#include "devtools/replay/replay_recorder.h"

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/scene/type.h"
#include "interaction/interactables/interactable_base.h"
#include "menus/start/start_screen_manager.h"

namespace Brackwood {

void ReplayRecorder::Describe(Type<ReplayRecorder>& type) {
    using Self = ReplayRecorder;
    type.Base<StateWatcher>()
        .Field("captureInteractableEvents", &Self::captureInteractableEvents)
        .Field("captureItemDefinitionChanges", &Self::captureItemDefinitionChanges)
        .Field("capturePuzzleStepChanges", &Self::capturePuzzleStepChanges)
        .Field("causeRetainSeconds", &Self::causeRetainSeconds)
        .Operation("ClearLog", &Self::ClearLog)
        .Operation("SaveJsonTo", &Self::SaveJsonTo);
}

void ReplayRecorder::OnCreate() {
    // A log that ran on into another game could not be played back to either.
    StartScreenManager::NewGameBegun().Add(this, &ReplayRecorder::ClearLog);
}

void ReplayRecorder::ClearLog() {
    // A whole game's steps would otherwise stay reserved, and the next game would start above the last.
    std::vector<ReplayStep>().swap(_steps);
}

std::string ReplayRecorder::GetJson() const {
    return ReplayLogWrapper{_steps}.ToJson();
}

// A blank path is ignored. Saving leaves the steps in memory, so a later save in the same game
// writes the earlier steps again along with the new ones.
void ReplayRecorder::SaveJsonTo(const std::string& absolutePath) const {
    if (IsBlank(absolutePath)) return;
    const std::filesystem::path file = Files::DataFolder() / absolutePath;
    try {
        Files::WriteText(file, GetJson());
        Log::Info("Saved replay log to: {}", file.string());
    } catch (const std::exception& failure) {
        Log::Error("Failed to save replay log: {}", failure.what());
    }
}

void ReplayRecorder::Subscribe() {
    StateWatcher::Subscribe();
    // Without these listeners no cause is ever set, so changes are recorded without one. Switching
    // the flag on later takes effect at the next rescan, while switching it off works at once
    // through the check in RecordInteraction.
    if (!captureInteractableEvents) return;

    _interactablesSubscribed = World::FindAll<InteractableBase>(Searched());
    for (const auto& thing : _interactablesSubscribed) {
        // The inner function keeps its own copies of the type, header and reference, since it runs
        // long after this loop has ended. The outer one may capture by reference because it is
        // used only within its own pass.
        const auto recording = [&](StepType type, const char* header) {
            return [this, type, header, thing] { RecordInteraction(type, header, thing); };
        };
        thing->StartedInteraction.Add(this, recording(StepType::InteractionStarted, "[INTERACT START]"));
        thing->StoppedInteraction.Add(this, recording(StepType::InteractionStopped, "[INTERACT STOP]"));
        const auto completed = recording(StepType::InteractionCompleted, "[INTERACT COMPLETE]");
        thing->InteractableCompleted.Add(this, completed);
        thing->onInteractableComplete.Add(this, completed);
    }
}

void ReplayRecorder::UnsubscribeAll() {
    StateWatcher::UnsubscribeAll();
    // The list is emptied before the loop runs over its old contents. References to interactables
    // that are gone test as empty and are skipped.
    for (const auto& thing : std::exchange(_interactablesSubscribed, {})) {
        if (!thing) continue;
        thing->StartedInteraction.RemoveAll(this);
        thing->StoppedInteraction.RemoveAll(this);
        thing->InteractableCompleted.RemoveAll(this);
        thing->onInteractableComplete.RemoveAll(this);
    }
    // A rescan also ends the current cause, so a change after a scene load is not put down to an
    // interaction from before it.
    _currentCause = {};
    _clearCauseRoutine.Stop();
}

void ReplayRecorder::RecordInteraction(StepType type, std::string_view header,
                                       const Ref<InteractableBase>& interactable) {
    if (!captureInteractableEvents || !interactable) return;
    // A start or a completion takes over as the cause, but a stop does so only when there is none.
    // If a lever starts at 1.0 and a lamp stops at 1.2, a change at 1.3 is still put down to the
    // lever.
    if (type != StepType::InteractionStopped || !_currentCause) _currentCause = interactable;
    AddStep({.type = type,
             .message = fmt::format("{} {}", header, interactable->Name()),
             .interactableName = interactable->Name(),
             .interactableId = interactable->Id});
    // The old countdown must stop first, or it would clear the cause too early. Every recorded
    // interaction begins the wait again, even a stop that left the cause alone.
    _clearCauseRoutine.Stop();
    _clearCauseRoutine = StartRoutine(ClearCauseLater());
}

void ReplayRecorder::OnChange(ReplayStep step) {
    if (_currentCause) {
        step.causeInteractableName = _currentCause->Name();
        step.causeInteractableId = _currentCause->Id;
        step.message += fmt::format(" via '{}'", step.causeInteractableName);
    }
    AddStep(std::move(step));
}

// Both kinds of step get their frame and time here, so these tell when the step was recorded. The
// message is logged before the step is moved into the list, as its texts cannot be relied on after
// the move.
void ReplayRecorder::AddStep(ReplayStep step) {
    step.frame = static_cast<int>(Time::Frame());
    step.time = static_cast<float>(Time::Now());
    Log::Info("{}", step.message);
    _steps.push_back(std::move(step));
}

// The retain time is read once, at the start. With 0.35 seconds and frames of 0.1, the rest goes
// 0.25, 0.15, 0.05, -0.05, and the cause is cleared after the fourth wait. At zero or less it is
// cleared without waiting for a frame.
Routine ReplayRecorder::ClearCauseLater() {
    for (float left = causeRetainSeconds; left > 0;) {
        left -= Time::RealDelta();
        co_await NextFrame();
    }
    _currentCause = {};
}

}  // namespace Brackwood
