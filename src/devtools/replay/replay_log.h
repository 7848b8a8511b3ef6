#pragma once

#include <string>
#include <vector>

namespace Brackwood {

/// Logs hold these numbers.
enum class StepType {
    InteractionStarted,
    InteractionStopped,
    InteractionCompleted,
    ItemStateChanged,
    PuzzleStepChanged,
};

/// One thing that happened in a play-through. The texts that its type has no use for stay empty.
struct ReplayStep {
    StepType type = StepType::InteractionStarted;
    int frame = 0;
    float time = 0;
    std::string message;
    std::string interactableName;
    std::string interactableId;
    std::string causeInteractableName;
    std::string causeInteractableId;
    std::string puzzleName;
    std::string puzzleId;
    std::string puzzlePrev;
    std::string puzzleCurr;
    std::string itemName;
    std::string itemPrev;
    std::string itemCurr;
};

/// A replay log, as its file holds it.
struct ReplayLogWrapper {
    /// A missing key counts as empty. Throws for text that is not JSON, or has a value of the wrong kind.
    static ReplayLogWrapper FromJson(const std::string& json);
    std::string ToJson() const;

    std::vector<ReplayStep> steps;
};

}  // namespace Brackwood
