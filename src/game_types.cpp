/*
 * Fills the type registry it is handed by passing it to one registration function after another,
 * each declared in the header of its own feature area. Two types, `EndViewPuzzle` and
 * `MusicManager`, are added here directly. The function keeps no state of its own, and it does not
 * stop or report if one of the calls goes wrong.
 */
#include "game_types.h"

#include "engine/scene/type_registry.h"
#include "flow/end_view_puzzle.h"
#include "flow/opening_types.h"
#include "flow/title_frame_types.h"
#include "interaction/camera/camera_types.h"
#include "interaction/input/input_types.h"
#include "interaction/interactables/drags/drag_types.h"
#include "interaction/interactables/interactable_types.h"
#include "interaction/inventory/inventory_types.h"
#include "interaction/talk/talk_types.h"
#include "menus/menu_types.h"
#include "menus/older/older_menu_types.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sound_event_types.h"
#include "presentation/effects/effect_types.h"
#include "presentation/sprite_tools/sprite_tool_types.h"
#include "presentation/tweens/lift_and_fall_types.h"
#include "presentation/tweens/tween_types.h"
#include "puzzles/afternoon/afternoon_types.h"
#include "puzzles/arrival/arrival_types.h"
#include "puzzles/berthold/berthold_types.h"
#include "puzzles/breakfast/breakfast_types.h"
#include "puzzles/evening/evening_types.h"
#include "puzzles/night/night_types.h"
#include "state/item_types.h"
#include "state/save_types.h"

namespace Brackwood {

// The registry is borrowed for the length of the call and passed on by reference, so all the areas
// write into the same one. A type added inside an existing area needs no change here, but a new
// area needs its header and its call.
void RegisterGameTypes(TypeRegistry& registry) {
    RegisterSoundEventTypes(registry);
    RegisterItemTypes(registry);
    RegisterSaveTypes(registry);
    RegisterTitleFrameTypes(registry);
    // The string is written out separately from the class, so renaming the class leaves the
    // registered name as it was.
    registry.Add<EndViewPuzzle>("EndViewPuzzle");
    RegisterBertholdTypes(registry);
    RegisterOpeningTypes(registry);
    RegisterArrivalTypes(registry);
    RegisterInputTypes(registry);
    RegisterCameraTypes(registry);
    RegisterInteractableTypes(registry);
    RegisterInventoryTypes(registry);
    RegisterTalkTypes(registry);
    RegisterBreakfastTypes(registry);
    RegisterAfternoonTypes(registry);
    RegisterEveningTypes(registry);
    RegisterNightTypes(registry);
    RegisterLiftAndFallTypes(registry);
    RegisterDragTypes(registry);
    RegisterMenuTypes(registry);
    RegisterTweenTypes(registry);
    RegisterEffectTypes(registry);
    RegisterSpriteToolTypes(registry);
    RegisterOlderMenuTypes(registry);
    registry.Add<MusicManager>("MusicManager");
}

}  // namespace Brackwood
