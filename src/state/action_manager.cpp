/*
 * Keeps the first instance alive across scene loads; a later one destroys its owner.
 */
#include "state/action_manager.h"

#include "engine/core/world.h"

namespace Brackwood {

void ActionManager::OnCreate() {
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    World::KeepAcrossLoads(Owner());
}

}  // namespace Brackwood
