/*
 * Puts carried items back into the inventory after saved data has loaded. Each scene load hooks
 * the rebuild to the serializer's event. The rebuild walks the item representers, inactive ones
 * included, and makes a surrogate pick-up for each carried item that is not held yet.
 */
#include "interaction/inventory/inventory_loader.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "state/item_representer.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

bool IsCarried(const ItemDefinitionSO& item) {
    if (!item.Inventory()) return false;
    const int pickedUp = item.Inventory()->pickedUpStateIndex;
    // A negative index means that there is no picked-up state. One equal to the default is
    // refused, or an untouched item would count as carried. With default 0 and picked-up 2, an
    // item in state 2 is carried and one in state 1 is not.
    return pickedUp >= 0 && pickedUp != item.DefaultStateIndex() && pickedUp == item.CurrentStateIndex();
}

}  // namespace

void InventoryLoader::Describe(Type<InventoryLoader>& type) {
    type.Operation("RebuildInventoryFromStates", &InventoryLoader::RebuildInventoryFromStates);
}

Ref<ItemDefinitionSO> InventoryLoader::GetItemFromRepresenter(const Ref<ItemRepresenter>& rep) {
    return rep ? rep->ItemDefinition() : nullptr;
}

void InventoryLoader::OnCreate() {
    Scenes::Loaded().Add(this, &InventoryLoader::ListenForSaveData);
}

void InventoryLoader::OnDisable() {
    Scenes::Loaded().RemoveAll(this);
    if (Serializer::instance) Serializer::instance->onDataLoaded.RemoveAll(this);
}

void InventoryLoader::ListenForSaveData() {
    if (!Serializer::instance) return;
    // Runs on each scene load, so the old subscription goes first; otherwise one data load would
    // rebuild several times.
    Serializer::instance->onDataLoaded.RemoveAll(this);
    Serializer::instance->onDataLoaded.Add(this, &InventoryLoader::RebuildInventoryFromStates);
}

void InventoryLoader::RebuildInventoryFromStates() {
    if (!InventorySystem::instance) return;
    for (const auto& representer : World::FindAll<ItemRepresenter>(Include::Inactive)) {
        const auto item = GetItemFromRepresenter(representer);
        // Asked afresh for each representer, so that a second one of the same item finds the
        // surrogate just added.
        if (item && IsCarried(*item) && !InventorySystem::instance->FindHeld(item)) AddSurrogate(item);
    }
}

void InventoryLoader::AddSurrogate(const Ref<ItemDefinitionSO>& item) {
    const auto object = World::Create("[Inventory] " + item->Name(), Owner());
    const auto collider = object->AddComponent<BoxCollider>();
    const auto surrogate = object->AddComponent<PickUp2DInteractable>();
    // The surrogate stands for an item in the inventory, so it must not be hit in the room.
    collider->SetEnabled(false);
    surrogate->SetItemDefinition(item);
    // The definition has to be set first, as the sprite is read from it. PickUpItemDebug follows
    // last, because it hands the item over and deactivates the object.
    surrogate->SyncFromItemDefinition();
    surrogate->PickUpItemDebug();
    createdSurrogates.push_back(surrogate);
}

}  // namespace Brackwood
