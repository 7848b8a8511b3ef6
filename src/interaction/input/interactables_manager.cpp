/*
 * Keeps one shared list of interactables, which changes only on request: the manager neither
 * searches the scene nor drops entries itself.
 */
#include "interaction/input/interactables_manager.h"

#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

void InteractablesManager::Describe(Type<InteractablesManager>& type) {
    using Self = InteractablesManager;
    type.Field("interactables", &Self::interactables)
        .Operation("AddInteractable", &Self::AddInteractable)
        .Operation("RemoveInteractable", &Self::RemoveInteractable);
}

void InteractablesManager::OnCreate() {
    // The first manager wins; a second one destroys its object and leaves the instance alone.
    if (instance && instance != this) return Destroy(Owner());
    instance = this;
}

void InteractablesManager::AddInteractable(Ref<InteractableBase> interactable) {
    // Duplicates are not filtered out.
    interactables.push_back(interactable);
}

void InteractablesManager::RemoveInteractable(Ref<InteractableBase> interactable) {
    const auto found = std::find(interactables.begin(), interactables.end(), interactable);
    // Erases the first match only, so [a, b, a] becomes [b, a]. An unknown interactable changes
    // nothing.
    if (found != interactables.end()) interactables.erase(found);
}

}  // namespace Brackwood
