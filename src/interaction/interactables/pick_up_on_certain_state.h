#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class PickUp2DInteractable;

/// Hands a pick-up back to the inventory when it starts with its item in a given state, as after a load.
class PickUpOnCertainState : public Component {
public:
    static void Describe(Type<PickUpOnCertainState>& type);

    Ref<PickUp2DInteractable> pickUp;
    Ref<ItemDefinitionSO> watchedItem;
    int intendedState = 0;

private:
    void OnStart() override;
    Routine PickUpOnceLoaded();
    bool IsHeld() const;
};

}  // namespace Brackwood
