/*
 * Declares a component that pairs items with slots through private event handlers and offers
 * selection and a showing flag to its callers.
 */
#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class PickUpInteractable;
class UIInteractable;
class UIRect;

/// A plain view of the inventory: one list of slots, with no motion, sound or names.
class InventoryVisualiser2D : public Component {
public:
    static void Describe(Type<InventoryVisualiser2D>& type);

    void SelectItemInInventory(Ref<UIInteractable> slot);
    void DeselectItemInInventory(Ref<UIInteractable> slot);
    int GetItemCount() const { return static_cast<int>(InteractableRendererPairs.size()); }
    bool IsShowing() const { return isShowing; }
    // Only stores the value; no slot changes with it.
    void SetIsShowing(bool value) { isShowing = value; }

    std::vector<Ref<UIInteractable>> inventoryRenderers;
    // True from selection until the click is released or the slot is deselected.
    bool isSelected = false;
    Ref<UIInteractable> currentInteractable;

private:
    struct Pair {
        Ref<PickUpInteractable> item;
        // The slot that was free when the item arrived; the pair is erased when the item is
        // removed.
        Ref<UIInteractable> slot;
    };

    void OnStart() override;
    void OnInteractableAdded(Ref<PickUpInteractable> interactable, int index, bool description);
    void OnInteractableRemoved(Ref<PickUpInteractable> interactable);
    void OnStoppedDragging();

    std::vector<Pair> InteractableRendererPairs;
    bool isShowing = false;
    // The rectangle of the slot selected last, which deselecting moves back to the origin.
    Ref<UIRect> interactableTransform;
};

}  // namespace Brackwood
