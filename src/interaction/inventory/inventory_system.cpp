/*
 * Keeps the list of carried items and tells its listeners about each change, so views never edit
 * the list themselves. Adding puts the item in the list and then raises the added event, while
 * removing raises its event first and erases afterwards. Selection and descriptions are passed on
 * to the visualiser found among the child objects, with the sounds played here. One instance at a
 * time is reached through the static reference.
 */
#include "interaction/inventory/inventory_system.h"

#include <algorithm>
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "presentation/audio/audio_event.h"
#include "state/item_definition.h"

namespace Brackwood {

void InventorySystem::Describe(Type<InventorySystem>& type) {
    using Self = InventorySystem;
    type.Field("interactableAddedAudio", &Self::interactableAddedAudio)
        .Field("interactableSelectedAudio", &Self::interactableSelectedAudio)
        .Field("interactableDeselectedAudio", &Self::interactableDeselectedAudio)
        .Operation("AddInteractable", &Self::AddInteractable)
        .Operation("RemoveInteractable", &Self::RemoveInteractable);
}

void InventorySystem::OnCreate() {
    // A second system destroys its own object and leaves the registered instance as it was.
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    myAudio = GetComponent<AudioSource>();
    visualiser = Owner()->GetComponentInChildren<InventoryVisualiser>();
}

void InventorySystem::AddInteractable(Ref<PickUpInteractable> interactable, int index, bool blockDescription,
                                      bool blockAudio) {
    // A null or already listed item is dropped without an event or a sound.
    if (!interactable || std::ranges::find(interactables, interactable) != interactables.end()) return;
    if (visualiser && !visualiser->IsActiveAndEnabled()) visualiser->Owner()->SetActive(true);

    // Listed before the event goes out, so a listener that walks the list finds the new item in
    // it.
    interactables.push_back(interactable);
    OnInteractableAdded.Raise(interactable, index, blockDescription);
    if (!blockAudio) PlayIfSet(interactableAddedAudio, myAudio);
}

void InventorySystem::RemoveInteractable(Ref<PickUpInteractable> interactable) {
    // The argument may be another object with the same definition. The event and the erase use the
    // held object, because the views look up their slots by that reference.
    const Ref<PickUpInteractable> held = interactable ? FindHeld(interactable->ItemDefinition()) : nullptr;
    if (!held) return;
    OnInteractableRemoved.Raise(held);
    std::erase(interactables, held);
}

Ref<PickUpInteractable> InventorySystem::FindHeld(const Ref<ItemDefinitionSO>& definition) const {
    for (const auto& held : interactables) {
        if (held && held->ItemDefinition() == definition) return held;
    }
    return {};
}

void InventorySystem::SelectItem(Ref<UIInteractable> slot, bool description) {
    PlayIfSet(interactableSelectedAudio, myAudio);
    // An empty slot still gives the selection sound but is not selected.
    if (visualiser && slot->myInteractable) visualiser->SelectItemInInventory(slot, description);
}

void InventorySystem::DeselectItem(Ref<UIInteractable> slot, bool removeDescription) {
    PlayIfSet(interactableDeselectedAudio, myAudio);
    if (visualiser) visualiser->DeselectItemInInventory(slot, removeDescription);
}

void InventorySystem::ShowInteractableDescription(Ref<UIInteractable> slot) {
    if (visualiser && slot) visualiser->ShowItemDescription(slot);
}

}  // namespace Brackwood
