/*
 * Adds the recorder, the player and the state logger to a type registry, each under its class
 * name; their abstract base StateWatcher is not added.
 */
#include "devtools/replay/replay_types.h"

#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_recorder.h"
#include "devtools/replay/state_logger.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterReplayTypes(TypeRegistry& registry) {
    registry.Add<ReplayRecorder>("ReplayRecorder").Add<ReplayPlayer>("ReplayPlayer").Add<StateLogger>("StateLogger");
}

}  // namespace Brackwood
