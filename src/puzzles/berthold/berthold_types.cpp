/*
 * Enters the components of Berthold's puzzles in a type registry, each under a text name. The
 * caller owns the registry, and nothing is kept here between calls.
 */
#include "puzzles/berthold/berthold_types.h"

#include "engine/scene/type_registry.h"
#include "puzzles/berthold/berthold_breakfast_puzzle.h"
#include "puzzles/berthold/berthold_clothing_puzzle.h"
#include "puzzles/berthold/berthold_face_puzzle.h"
#include "puzzles/berthold/berthold_painting_puzzle.h"
#include "puzzles/berthold/berthold_puzzle_box.h"
#include "puzzles/berthold/berthold_room_puzzle.h"
#include "puzzles/berthold/berthold_slipper_puzzle.h"
#include "puzzles/berthold/clock_interactable.h"
#include "puzzles/berthold/crow_snack_tween.h"
#include "puzzles/berthold/d1m_picture_puzzle.h"
#include "puzzles/berthold/distance_interactable.h"
#include "puzzles/berthold/feed_interaction_drag.h"
#include "puzzles/berthold/morning_exercise.h"
#include "puzzles/berthold/porridge_puzzle.h"

namespace Brackwood {

// A new component needs its header included above and a line here. The text is separate from the
// class name, so renaming a class does not change the name it is registered under, and the
// compiler does not compare the two. ExerciseTween and ToySoldierTween have no header of their own
// name in the list above; their declarations arrive through the other includes.
void RegisterBertholdTypes(TypeRegistry& registry) {
    registry.Add<BertholdBreakfastPuzzle>("BertholdBreakfastPuzzle");
    registry.Add<BertholdClothingPuzzle>("BertholdClothingPuzzle");
    registry.Add<BertholdFacePuzzle>("BertholdFacePuzzle");
    registry.Add<BertholdPaintingPuzzle>("BertholdPaintingPuzzle");
    registry.Add<BertholdPuzzleBox>("BertholdPuzzleBox");
    registry.Add<BertholdRoomPuzzle>("BertholdRoomPuzzle");
    registry.Add<BertholdSlipperPuzzle>("BertholdSlipperPuzzle");
    registry.Add<ClockInteractable>("ClockInteractable");
    registry.Add<CrowSnackTween>("CrowSnackTween");
    registry.Add<D1MPicturePuzzle>("D1MPicturePuzzle");
    registry.Add<DistanceInteractable>("DistanceInteractable");
    registry.Add<ExerciseTween>("ExerciseTween");
    registry.Add<FeedInteractionDrag>("FeedInteractionDrag");
    registry.Add<PorridgePuzzle>("PorridgePuzzle");
    registry.Add<ToySoldierTween>("ToySoldierTween");
}

}  // namespace Brackwood
