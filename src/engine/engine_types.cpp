#include "engine/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/scene/trigger.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<SceneObject>("SceneObject").Add<Trigger>("Trigger");
    RegisterAudioTypes(registry);
}

}  // namespace Brackwood
