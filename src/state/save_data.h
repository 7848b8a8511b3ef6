#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/day_phase.h"

namespace Brackwood {

/// A property that the file lacks is left as it is in the scene.
struct SavedPuzzleState {
    std::string Id;
    std::optional<int> CurrentPuzzleStep;
    std::optional<int> MyCurrentState;
};

struct SavedItemDefinitionState {
    std::string itemName;
    int stateIndex = 0;
};

/// What the save file holds.
struct CombinedSaveData {
    /// Throws unless the text is a JSON object or null. Missing keys keep their defaults, and so do those in
    /// `wrongTypes`.
    static CombinedSaveData FromJson(const std::string& json);
    std::string ToJson() const;

    std::vector<SavedPuzzleState> puzzles;
    std::vector<SavedItemDefinitionState> itemDefinitions;
    /// Empty is written as null.
    std::string cameraViewPath;
    std::string sceneName;
    int sceneBuildIndex = 0;
    bool hasHallwayDayPhase = false;
    int hallwayDayIndex = 0;
    DayPhase hallwayPhase = DayPhase::Morning;

    /// The keys under which `FromJson` met a value that it could not use, each once.
    std::vector<std::string> wrongTypes;
};

}  // namespace Brackwood
