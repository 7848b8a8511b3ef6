/*
 * Adds three component types to the registry it is handed, each under a string equal to its class
 * name.
 */
#include "puzzles/night/night_types.h"

#include "engine/scene/type_registry.h"
#include "puzzles/night/d1n_edmund_puzzle.h"
#include "puzzles/night/d1n_maid_puzzle.h"
#include "puzzles/night/revival_tween.h"

namespace Brackwood {

void RegisterNightTypes(TypeRegistry& registry) {
    registry.Add<D1NEdmundPuzzle>("D1NEdmundPuzzle");
    registry.Add<D1NMaidPuzzle>("D1NMaidPuzzle");
    registry.Add<RevivalTween>("RevivalTween");
}

}  // namespace Brackwood
