/*
 * Fills the given registry with the engine's types: objects, triggers, colliders and animation are
 * added here by name, while audio, UI and render types come from their own functions. It keeps no
 * state of its own.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/path_animation.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/collider.h"
#include "engine/render/render_types.h"
#include "engine/scene/trigger.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/ui.h"

namespace Brackwood {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<SceneObject>("SceneObject").Add<Trigger>("Trigger");
    RegisterAudioTypes(registry);
    RegisterUITypes(registry);
    registry.Add<Collider>("Collider").Add<BoxCollider>("BoxCollider").Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<Animator>("Animator").Add<PathAnimation>("PathAnimation");
    RegisterRenderTypes(registry);
}

}  // namespace Brackwood
