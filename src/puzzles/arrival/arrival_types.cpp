/*
 * Registers ten component types for the arrival with the registry it is given.
 * RegisterArrivalTypes is a plain list, one Add per type, with the class as template argument and
 * its name as a string. It keeps no state of its own.
 */
#include "puzzles/arrival/arrival_types.h"

#include "engine/scene/type_registry.h"
#include "puzzles/arrival/carriage_requirements_puzzle.h"
#include "puzzles/arrival/carriage_zoomed_tin_puzzle.h"
#include "puzzles/arrival/coin_toss.h"
#include "puzzles/arrival/door_key_puzzle.h"
#include "puzzles/arrival/horse.h"
#include "puzzles/arrival/intro_carriage_bounce_tween.h"
#include "puzzles/arrival/open_floor_board_puzzle.h"
#include "puzzles/arrival/tin_can_window_pickup_puzzle.h"
#include "puzzles/arrival/tin_can_window_sort_puzzle.h"

namespace Brackwood {

// The strings are written by hand, so the compiler does not notice when one differs from its class
// name.
void RegisterArrivalTypes(TypeRegistry& registry) {
    registry.Add<CarriageRequirementsPuzzle>("CarriageRequirementsPuzzle");
    registry.Add<CarriageZoomedTinPuzzle>("CarriageZoomedTinPuzzle");
    registry.Add<CoinToss>("CoinToss");
    registry.Add<DoorKeyPuzzle>("DoorKeyPuzzle");
    registry.Add<HorseEye>("HorseEye");
    registry.Add<HorseMouthChew>("HorseMouthChew");
    registry.Add<IntroCarriageBounceTween>("IntroCarriageBounceTween");
    registry.Add<OpenFloorBoardPuzzle>("OpenFloorBoardPuzzle");
    registry.Add<TinCanWindowPickupPuzzle>("TinCanWindowPickupPuzzle");
    registry.Add<TinCanWindowSortPuzzle>("TinCanWindowSortPuzzle");
}

}  // namespace Brackwood
