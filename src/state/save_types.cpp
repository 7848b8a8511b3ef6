/*
 * Adds the save, day phase, settings and audio types to the caller's registry, each under a string
 * equal to its class name. The strings are separate from the classes, so renaming a class does not
 * change the name it is registered under.
 */
#include "state/save_types.h"

#include "engine/scene/type_registry.h"
#include "menus/game_settings.h"
#include "presentation/audio/audio_mixer_settings_applier.h"
#include "state/action_manager.h"
#include "state/day_phase.h"
#include "state/day_phase_keeper.h"
#include "state/inactivity_return_to_main_menu.h"
#include "state/serializer.h"

namespace Brackwood {

void RegisterSaveTypes(TypeRegistry& registry) {
    registry.Add<DayPhaseManager>("DayPhaseManager");
    registry.Add<DayPhaseEnabler>("DayPhaseEnabler");
    registry.Add<DayPhaseKeeper>("DayPhaseKeeper");
    registry.Add<Serializer>("Serializer");
    registry.Add<InactivityReturnToMainMenu>("InactivityReturnToMainMenu");
    registry.Add<ActionManager>("ActionManager");
    registry.Add<GameSettings>("GameSettings");
    registry.Add<AudioMixerSettingsApplier>("AudioMixerSettingsApplier");
}

}  // namespace Brackwood
