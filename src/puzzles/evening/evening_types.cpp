/*
 * Adds four component types to the registry it is handed, each under a string equal to its class
 * name.
 */
#include "puzzles/evening/evening_types.h"

#include "engine/scene/type_registry.h"
#include "flow/dinner_frame_fade.h"
#include "puzzles/evening/d1e_cat_puzzle.h"
#include "puzzles/evening/d1e_rosalind_tea_puzzle.h"
#include "puzzles/evening/d1e_tea_cup_puzzle.h"

namespace Brackwood {

void RegisterEveningTypes(TypeRegistry& registry) {
    // Lives in the flow folder but is registered together with the evening's puzzles.
    registry.Add<DinnerFrameFade>("DinnerFrameFade");
    registry.Add<D1ECatPuzzle>("D1ECatPuzzle");
    registry.Add<D1ERosalindTeaPuzzle>("D1ERosalindTeaPuzzle");
    registry.Add<D1ETeaCupPuzzle>("D1ETeaCupPuzzle");
}

}  // namespace Brackwood
