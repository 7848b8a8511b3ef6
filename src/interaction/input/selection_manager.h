#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class InteractableBase;
class PickUpInteractable;
class PlaceInteractable;
class UIInteractable;

/// Holds the selected inventory slot, and decides on each press and release whether its item is used, moved, named
/// or put back.
class SelectionManager : public Component {
public:
    using InventoryItemSelectedEvent = Event<Ref<UIInteractable>>;

    static void Describe(Type<SelectionManager>& type);
    static inline Ref<SelectionManager> instance;

    void SelectElement(Ref<InteractableBase> interactable);
    /// With `otherUIInteractable` the item's name stays up, for the slot that is about to be selected.
    void DeselectElement(bool otherUIInteractable);

    /// The item of the selected slot, if a filled slot is selected.
    Ref<PickUpInteractable> HeldPickUp() const;
    /// The nearest place under the point that accepts the held item.
    Ref<PlaceInteractable> FindFittingPlace(Vec2 screenPoint) const;
    /// Uses the held item on the place under the pointer, if holding it there is enough.
    void PlaceByHovering();

    Ref<InteractableBase> SelectedElement;
    InventoryItemSelectedEvent OnInventoryItemSelected;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnProcessClick(Vec2 screenPoint);
    void OnClickRelease(Vec2 screenPoint, float duration, float distance);
    void ForgetSelection();
    void Drop(Vec2 screenPoint);
    void PlaceOn(PlaceInteractable& place);
    bool MoveToSlotAt(Vec2 screenPoint) const;

    /// The last selection pressed what was selected already.
    bool potentialDeselect = false;
    bool isHolding = false;
};

}  // namespace Brackwood
