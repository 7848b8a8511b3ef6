/*
 * Registers four afternoon components with the given registry, pairing each class with a string
 * that spells its name.
 */
#include "puzzles/afternoon/afternoon_types.h"

#include "engine/scene/type_registry.h"
#include "puzzles/afternoon/d1a_candle_lockbox_puzzle.h"
#include "puzzles/afternoon/d1a_chandelier_puzzle.h"
#include "puzzles/afternoon/d1a_complete_puzzle.h"
#include "puzzles/afternoon/d1a_floor_cleaning.h"

namespace Brackwood {

// The strings are literals, so renaming a class leaves its entry's name unchanged.
void RegisterAfternoonTypes(TypeRegistry& registry) {
    registry.Add<D1ACandleLockboxPuzzle>("D1ACandleLockboxPuzzle");
    registry.Add<D1AChandelierPuzzle>("D1AChandelierPuzzle");
    registry.Add<D1ACompletePuzzle>("D1ACompletePuzzle");
    registry.Add<D1AFloorCleaning>("D1AFloorCleaning");
}

}  // namespace Brackwood
