#include "game_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/audio/sound_event_types.h"
#include "state/item_types.h"
#include "swing_on_press.h"

namespace Brackwood {

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterSoundEventTypes(registry);
    RegisterItemTypes(registry);
    registry.Add<SwingOnPress>("SwingOnPress");
}

}  // namespace Brackwood
