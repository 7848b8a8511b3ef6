/*
 * Mirrors the inventory in a single list of slots and keeps track of which slot is selected. Added
 * and removed events fill and empty the slots, with one pair recorded for each item shown.
 * Selecting a slot remembers it and subscribes to the next click release, which ends only the
 * selected flag. Deselecting, whether called directly or after a removal, clears the current slot
 * and puts its rectangle back at the origin.
 */
#include "interaction/inventory/inventory_visualiser_2d.h"

#include <algorithm>
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "interaction/input/input_processor.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"

namespace Brackwood {
namespace {

void WhitenFrame(const UIInteractable& slot) {
    // The frame is the image on the slot's parent, so the slot needs a parent object. A parent
    // without an image is left alone.
    if (const auto frame = slot.Owner()->Parent()->GetComponent<UIImage>()) frame->color = kWhite;
}

}  // namespace

void InventoryVisualiser2D::Describe(Type<InventoryVisualiser2D>& type) {
    using Self = InventoryVisualiser2D;
    type.Field("inventoryRenderers", &Self::inventoryRenderers)
        .Property("isShowing", &Self::IsShowing, &Self::SetIsShowing)
        .Operation("SelectItemInInventory", &Self::SelectItemInInventory)
        .Operation("DeselectItemInInventory", &Self::DeselectItemInInventory);
}

void InventoryVisualiser2D::OnStart() {
    if (!InventorySystem::instance) return;
    InventorySystem::instance->OnInteractableAdded.Add(this, &InventoryVisualiser2D::OnInteractableAdded);
    InventorySystem::instance->OnInteractableRemoved.Add(this, &InventoryVisualiser2D::OnInteractableRemoved);
}

void InventoryVisualiser2D::OnInteractableAdded(Ref<PickUpInteractable> interactable, int /*index*/,
                                                bool /*description*/) {
    // The requested index is ignored and the first free slot is used. An item that finds none gets
    // no pair, so its later removal stops at the lookup.
    const auto free =
        std::ranges::find_if(inventoryRenderers, [](const auto& slot) { return slot && !slot->myInteractable; });
    if (free == inventoryRenderers.end()) return;
    (*free)->SetInteractable(interactable);
    InteractableRendererPairs.push_back({interactable, *free});
}

void InventoryVisualiser2D::OnInteractableRemoved(Ref<PickUpInteractable> interactable) {
    const auto pair = std::ranges::find(InteractableRendererPairs, interactable, &Pair::item);
    if (pair == InteractableRendererPairs.end()) return;
    // Copied out first, because erasing the pair invalidates the iterator.
    const auto slot = pair->slot;
    InteractableRendererPairs.erase(pair);
    slot->RemoveInteractable();
    DeselectItemInInventory(slot);
}

void InventoryVisualiser2D::SelectItemInInventory(Ref<UIInteractable> slot) {
    if (std::ranges::find(InteractableRendererPairs, slot, &Pair::slot) != InteractableRendererPairs.end())
        WhitenFrame(*slot);
    // OnStoppedDragging removes this subscription on release.
    InputProcessor::instance->onClickRelease.Add(this, &InventoryVisualiser2D::OnStoppedDragging);
    currentInteractable = slot;
    interactableTransform = slot->GetComponent<UIRect>();
    isSelected = true;
}

void InventoryVisualiser2D::DeselectItemInInventory(Ref<UIInteractable> slot) {
    if (slot) WhitenFrame(*slot);
    // interactableTransform is set only by a selection, so it is touched only while a slot is
    // current.
    if (slot && currentInteractable) interactableTransform->SetAnchoredPosition(Vec2(0));
    isSelected = false;
    currentInteractable = {};
}

void InventoryVisualiser2D::OnStoppedDragging() {
    // currentInteractable is kept on release. Only DeselectItemInInventory clears it.
    isSelected = false;
    InputProcessor::instance->onClickRelease.Remove(this, &InventoryVisualiser2D::OnStoppedDragging);
}

}  // namespace Brackwood
