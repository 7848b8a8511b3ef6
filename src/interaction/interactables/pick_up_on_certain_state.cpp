/*
 * Compares an item's state with a chosen one at the start and, on a match, puts the pick-up into
 * the inventory quietly. The check runs once, after any saved data has been applied, and passes
 * over an item that is already held.
 */
#include "interaction/interactables/pick_up_on_certain_state.h"

#include "engine/scene/type.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {

void PickUpOnCertainState::Describe(Type<PickUpOnCertainState>& type) {
    using Self = PickUpOnCertainState;
    type.Field("pickUp", &Self::pickUp)
        .Field("watchedItem", &Self::watchedItem)
        .Field("intendedState", &Self::intendedState);
}

void PickUpOnCertainState::OnStart() {
    if (watchedItem && pickUp) StartRoutine(PickUpOnceLoaded());
}

Routine PickUpOnCertainState::PickUpOnceLoaded() {
    while (Serializer::IsApplyingSaveData()) co_await NextFrame();
    // Lets the rest of the frame run first, so that IsHeld sees items added during it.
    co_await EndOfFrame();
    if (watchedItem->CurrentStateIndex() != intendedState || IsHeld()) co_return;
    pickUp->SetEnabled(true);
    pickUp->PickUpItemDebug();
}

bool PickUpOnCertainState::IsHeld() const {
    // Looks for the pick-up's own item, which need not be watchedItem. A pick-up without a
    // definition counts as not held.
    const Ref<ItemDefinitionSO> item = pickUp->ItemDefinition();
    return InventorySystem::instance && item && InventorySystem::instance->FindHeld(item);
}

}  // namespace Brackwood
