#pragma once

#include "engine/localisation/localised_string.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

class ItemDefinitionSO;
class Sprite;

/// An item in the room. Pressed and released over itself, it shrinks away into the inventory.
class PickUpInteractable : public InteractableBase {
public:
    static void Describe(Type<PickUpInteractable>& type);

    void StopInteraction(Vec2 position) override;
    virtual void PickUp();

    Ref<ItemDefinitionSO> ItemDefinition() const { return item; }
    void SetItemDefinition(Ref<ItemDefinitionSO> value) { item = value; }
    /// Takes over the item's inventory sprite, if it has one.
    void SyncFromItemDefinition();
    /// The name that the player reads.
    std::string GetLocalised() const;

    /// What places without a required item go by. The object's own name is `Owner()->Name()`.
    std::string Name;
    Ref<Sprite> PickUpSprite;
    /// The name of an item whose definition gives none.
    LocalisedString localisedDescription;
    bool deactivateAnimator = true;
    /// Asks the inventory to skip its arrival bounce once.
    bool SuppressInventoryAddBounceOnce = false;

protected:
    void OnCreate() override;
    void LeaveRoomList();

private:
    Routine ShrinkAway();

    Ref<ItemDefinitionSO> item;
};

}  // namespace Brackwood
