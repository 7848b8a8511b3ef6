#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class InteractableBase;

/// A scene's list of the interactables that are still in the room.
class InteractablesManager : public Component {
public:
    static void Describe(Type<InteractablesManager>& type);
    static inline Ref<InteractablesManager> instance;

    void AddInteractable(Ref<InteractableBase> interactable);
    void RemoveInteractable(Ref<InteractableBase> interactable);

    std::vector<Ref<InteractableBase>> interactables;

private:
    void OnCreate() override;
};

}  // namespace Brackwood
