#include "game_types.h"

#include "engine/scene/type_registry.h"
#include "swing_on_press.h"

namespace Brackwood {

void RegisterGameTypes(TypeRegistry& registry) {
    registry.Add<SwingOnPress>("SwingOnPress");
}

}  // namespace Brackwood
