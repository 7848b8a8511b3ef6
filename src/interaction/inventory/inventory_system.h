#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioEvent;
class AudioSource;
class InventoryVisualiser;
class ItemDefinitionSO;
class PickUpInteractable;
class UIInteractable;

/// The items that the player carries in this scene.
class InventorySystem : public Component {
public:
    /// The item, its slot, and whether to keep its name back.
    using InteractableAddedEvent = Event<Ref<PickUpInteractable>, int, bool>;
    using InteractableRemovedEvent = Event<Ref<PickUpInteractable>>;

    static constexpr int kFirstFreeSlot = -1;

    static void Describe(Type<InventorySystem>& type);
    static inline Ref<InventorySystem> instance;

    void AddInteractable(Ref<PickUpInteractable> interactable, int index, bool blockDescription, bool blockAudio);
    /// Goes by the item's definition, so it also takes the stand-in that a loaded game holds.
    void RemoveInteractable(Ref<PickUpInteractable> interactable);
    /// The first held pick-up with this definition.
    Ref<PickUpInteractable> FindHeld(const Ref<ItemDefinitionSO>& definition) const;

    void SelectItem(Ref<UIInteractable> slot, bool description);
    void DeselectItem(Ref<UIInteractable> slot, bool removeDescription);
    void ShowInteractableDescription(Ref<UIInteractable> slot);
    Ref<InventoryVisualiser> GetVisualiser() const { return visualiser; }

    /// In the order in which they were added.
    std::vector<Ref<PickUpInteractable>> interactables;
    InteractableAddedEvent OnInteractableAdded;
    /// Raised while the item is still in the list.
    InteractableRemovedEvent OnInteractableRemoved;
    Ref<InventoryVisualiser> visualiser;

    Ref<AudioEvent> interactableAddedAudio;
    Ref<AudioEvent> interactableSelectedAudio;
    Ref<AudioEvent> interactableDeselectedAudio;

private:
    void OnCreate() override;

    Ref<AudioSource> myAudio;
};

}  // namespace Brackwood
