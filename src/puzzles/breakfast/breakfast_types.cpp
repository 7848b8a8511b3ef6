/*
 * Registers the ten component types of the breakfast puzzles under their names.
 */
#include "puzzles/breakfast/breakfast_types.h"

#include "engine/scene/type_registry.h"
#include "puzzles/breakfast/cabinet_synchronise_door_puzzle.h"
#include "puzzles/breakfast/draw_with_mouse.h"
#include "puzzles/breakfast/draw_with_mouse_debug.h"
#include "puzzles/breakfast/edmund_painting_puzzle.h"
#include "puzzles/breakfast/edmund_peek.h"
#include "puzzles/breakfast/egg_hand_tween.h"
#include "puzzles/breakfast/furnace_oat_puzzle.h"
#include "puzzles/breakfast/maid_puzzle.h"
#include "puzzles/breakfast/mouse_bathing_tween.h"
#include "puzzles/breakfast/portrait_lockbox_puzzle.h"

namespace Brackwood {

// Each string equals its class name and is the key given to the registry, so renaming a class
// doesn't require changing the string, but changing the string changes the key. A new breakfast
// component needs its header included above and a line of its own here. The caller owns the
// registry, which is only filled.
void RegisterBreakfastTypes(TypeRegistry& registry) {
    registry.Add<CabinetSynchroniseDoorPuzzle>("CabinetSynchroniseDoorPuzzle");
    registry.Add<DrawWithMouse>("DrawWithMouse");
    registry.Add<DrawWithMouseDebug>("DrawWithMouseDebug");
    registry.Add<EdmundPaintingPuzzle>("EdmundPaintingPuzzle");
    registry.Add<EdmundPeek>("EdmundPeek");
    registry.Add<EggHandTween>("EggHandTween");
    registry.Add<FurnaceOatPuzzle>("FurnaceOatPuzzle");
    registry.Add<MaidPuzzle>("MaidPuzzle");
    registry.Add<MouseBathingTween>("MouseBathingTween");
    registry.Add<PortraitLockboxPuzzle>("PortraitLockboxPuzzle");
}

}  // namespace Brackwood
