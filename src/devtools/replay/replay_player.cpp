/*
 * Plays a recorded log back by setting the scene's items and puzzles to the states its steps name.
 * Loading first clears the old log, then parses the new one, then maps the items by name and the
 * puzzles by id and by name; applying a step finds its target through those maps. Stepping by hand
 * and the timed routine share one cursor, so the two can be mixed and playback goes on from
 * wherever the cursor stands.
 */
#include "devtools/replay/replay_player.h"

#include <charconv>

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/type.h"
#include "puzzles/puzzle_base.h"
#include "state/item_representer.h"

namespace Brackwood {
namespace {

// Play raises shorter intervals to this, so an interval of 0 or -1 becomes 0.01 seconds.
constexpr float kShortestInterval = 0.01f;
/// Tens of thousands of steps, far more than a day of play records.
constexpr std::uintmax_t kMostLogBytes = 8 << 20;

// An empty key finds nothing even if the map has an entry for it: a puzzle without an id is stored
// under the empty text, and must not be taken for the target of a step that names no id.
template <class T>
Ref<T> LookUp(const std::map<std::string, Ref<T>>& things, const std::string& key) {
    const auto found = things.find(key);
    return key.empty() || found == things.end() ? Ref<T>() : found->second;
}

// The whole text has to be a number that fits an int. "12" and "-3" pass, while "", "12a", "+3"
// and " 3" give nothing, since from_chars skips no spaces and takes no plus sign.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void ReplayPlayer::Describe(Type<ReplayPlayer>& type) {
    using Self = ReplayPlayer;
    // "Play" is bound to PlayAtOwnPace because a member pointer to Play would lose its default
    // argument, and still ask for an interval.
    type.Field("includeInactive", &Self::includeInactive)
        .Field("recordingJson", &Self::recordingJson)
        .Field("autoPlayOnLoad", &Self::autoPlayOnLoad)
        .Field("stepIntervalSeconds", &Self::stepIntervalSeconds)
        .Operation("LoadFromJson", &Self::LoadFromJson)
        .Operation("LoadFromFile", &Self::LoadFromFile)
        .Operation("PlayFromAssignedJson", &Self::PlayFromAssignedJson)
        .Operation("Play", &Self::PlayAtOwnPace)
        .Operation("Pause", &Self::Pause)
        .Operation("Restart", &Self::Restart)
        .Operation("StepNext", &Self::StepNext)
        .Operation("StopPlayback", &Self::StopPlayback)
        .Operation("Clear", &Self::Clear);
}

void ReplayPlayer::LoadFromJson(const std::string& json) {
    // Clearing comes before any check, so empty or broken text also leaves the player stopped and
    // without steps.
    Clear();
    if (json.empty()) return Log::Warning("ReplayPlayer: Empty JSON.");
    try {
        _steps = ReplayLogWrapper::FromJson(json).steps;
    } catch (const std::exception& failure) {
        return Log::Error("ReplayPlayer: Failed to parse JSON. {}", failure.what());
    }
    if (_steps.empty()) return Log::Warning("ReplayPlayer: No steps found in JSON.");

    // The maps are filled once per load and not for each step, and a log without steps never gets
    // as far as searching the scene.
    BuildLookups();
    Log::Info("ReplayPlayer: Loaded {0} steps.", _steps.size());
    if (autoPlayOnLoad) Play();
}

void ReplayPlayer::LoadFromFile(const std::string& absolutePath) {
    if (IsBlank(absolutePath)) return Log::Warning("ReplayPlayer: Path is null or empty.");
    std::string json;
    try {
        // Joining with an absolute path drops the data folder from the front. The size limit is 8
        // * 1024 * 1024 = 8388608 bytes. If reading fails, the log loaded earlier stays as it was,
        // for only LoadFromJson clears it.
        json = Files::ReadText(Files::DataFolder() / absolutePath, kMostLogBytes);
    } catch (const std::exception& failure) {
        return Log::Error("ReplayPlayer: Failed to read file: {}", failure.what());
    }
    LoadFromJson(json);
}

void ReplayPlayer::PlayFromAssignedJson() {
    if (!recordingJson) return Log::Warning("ReplayPlayer: No TextAsset assigned to 'recordingJson'.");
    LoadFromJson(recordingJson->text);
    Play();
}

// Goes on from the cursor and does not rewind, so after the last step Restart is needed before
// anything plays again. The running routine is stopped first, or two of them would move the same
// cursor and steps would follow faster than the interval.
void ReplayPlayer::Play(std::optional<float> intervalOverride) {
    if (_steps.empty()) return Log::Warning("ReplayPlayer: No steps loaded.");
    StopPlayback();
    _playRoutine = StartRoutine(PlaySteps(std::max(intervalOverride.value_or(stepIntervalSeconds), kShortestInterval)));
}

void ReplayPlayer::Restart() {
    StopPlayback();
    _cursor = 0;
}

// At the end of the log this does nothing. The cursor moves on before the step is applied, so if
// the step loads another log, the cursor that Clear set back to 0 is not moved afterwards.
void ReplayPlayer::StepNext() {
    if (_cursor >= StepCount()) return;
    // A copy, since what the step sets off may load another log.
    Apply(ReplayStep(_steps[_cursor++]));
}

// Leaves the cursor where it is, which is what lets Pause be the same call and a later Play
// continue.
void ReplayPlayer::StopPlayback() {
    std::exchange(_playRoutine, {}).Stop();
}

void ReplayPlayer::Clear() {
    // The routine is stopped and the cursor set to 0 before the steps go, so the cursor does not
    // point past the end of an emptied log.
    Restart();
    _steps.clear();
    _itemByName.clear();
    _puzzleById.clear();
    _puzzleByName.clear();
}

// The step count is read again after each wait. Three steps at 0.25 seconds are applied at about
// 0, 0.25 and 0.5 seconds, and the routine ends one more wait later.
Routine ReplayPlayer::PlaySteps(float interval) {
    while (_cursor < StepCount()) {
        StepNext();
        co_await RealSeconds(interval);
    }
}

void ReplayPlayer::BuildLookups() {
    const Include searched = includeInactive ? Include::Inactive : Include::Active;
    for (const auto& representer : World::FindAll<ItemRepresenter>(searched)) {
        // Several representers may show the same item. emplace keeps the first entry for a name,
        // so of two different items with one name only the first found can be played back.
        if (const auto item = representer->ItemDefinition()) _itemByName.emplace(item->Name(), item);
    }
    for (const auto& puzzle : World::FindAll<PuzzleBase>(searched)) {
        _puzzleById.emplace(puzzle->Id, puzzle);
        _puzzleByName.emplace(puzzle->Name(), puzzle);
    }
}

// Interactions are only logged, because the changes they led to are in the log as steps of their
// own.
void ReplayPlayer::Apply(const ReplayStep& step) {
    switch (step.type) {
        case StepType::InteractionStarted:
        case StepType::InteractionStopped:
        case StepType::InteractionCompleted:
            if (!step.message.empty()) Log::Info("{}", step.message);
            break;
        case StepType::ItemStateChanged: ApplyToItem(step); break;
        case StepType::PuzzleStepChanged: ApplyToPuzzle(step); break;
    }
}

void ReplayPlayer::ApplyToItem(const ReplayStep& step) {
    if (step.itemName.empty()) return Log::Warning("ReplayPlayer: Item step missing itemName.");
    const Ref<ItemDefinitionSO> item = LookUp(_itemByName, step.itemName);
    if (!item) return Log::Warning("ReplayPlayer: Item '{}' not found in scene. Skipping.", step.itemName);
    if (step.itemCurr.empty()) {
        return Log::Warning("ReplayPlayer: Item step for '{}' has empty target state.", step.itemName);
    }
    if (!item->SetStateByName(step.itemCurr)) {
        Log::Warning("ReplayPlayer: State '{}' not found on Item '{}'.", step.itemCurr, step.itemName);
    }
}

// The id is tried before the name, so a puzzle renamed since the recording is still found, and one
// whose id is missing or unknown can be found by its name.
void ReplayPlayer::ApplyToPuzzle(const ReplayStep& step) {
    Ref<PuzzleBase> puzzle = LookUp(_puzzleById, step.puzzleId);
    if (!puzzle) puzzle = LookUp(_puzzleByName, step.puzzleName);
    if (!puzzle) {
        return Log::Warning("ReplayPlayer: Puzzle '{}' (Id: {}) not found. Skipping.", step.puzzleName, step.puzzleId);
    }
    // The spaces are trimmed first because WholeNumber rejects them: " 3 " becomes 3, while "3.5"
    // ends in the warning.
    const std::optional<int> number = WholeNumber(Trimmed(step.puzzleCurr));
    if (!number) {
        return Log::Warning("ReplayPlayer: Invalid puzzle step '{}' for puzzle '{}'.", step.puzzleCurr, puzzle->Name());
    }
    puzzle->SetCurrentPuzzleStep(puzzle->StepFromFile(*number, "ReplayPlayer"));
}

}  // namespace Brackwood
