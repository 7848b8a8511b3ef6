#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class AudioSource;
class InventorySlotAutoBuilder;
class LocalisedText;
class PickUpInteractable;
class SimpleAudioEvent;
class Sprite;
class TextLabel;
class UICanvas;
class UIGroup;
class UIInteractable;
class UIRect;

/// Shows the inventory as two columns of slots, from which an item is selected and dragged.
///
/// Its bodies are in four files: the slots, `_panel`, `_selection` and `_description`.
class InventoryVisualiser : public Component {
public:
    using Slot = Ref<UIInteractable>;
    using Item = Ref<PickUpInteractable>;

    static void Describe(Type<InventoryVisualiser>& type);

    // The slots.
    int PrimarySlotCount() const;
    void SetPrimarySlotCount(int count);
    int GetItemCount() const { return static_cast<int>(InteractableRendererPairs.size()); }
    Slot GetUIInteractableFromPickup(const Item& pickUp) const;
    bool IsItemInInventory(const Slot& slot) const;
    /// -1 for a slot that is not listed.
    int IndexOfSlot(const Slot& slot) const;
    bool IsInExtraInventory(const Slot& slot) const;
    bool HasItemsInExtraInventory() const;
    float GetCurrentSlotScaleRelativeToDefault() const;
    void RebindToCurrentSlots(bool blockDescription);
    /// Gives the free slots to the held items that have none, but for one that is on its way out.
    void ShowWaitingItems(const Item& leaving = {});

    // The panel.
    bool IsExtraInventoryShowing() const { return extraInventoryShowing; }
    /// The slots take no presses until the fade is over, nor after it when they cannot be seen.
    void FadeInventory(float fadeValue, float duration);
    /// The settings button moves the opposite way.
    void MoveVignetteToOffset(Vec2 offset, float duration);
    void ResetVignettePosition(float duration);

    // The selection.
    void SelectItemInInventory(Slot slot, bool description);
    void DeselectItemInInventory(Slot slot, bool removeDescription);
    Slot GetCurrentInteractable() const { return currentInteractable; }
    void SelectNextItemInInventory();
    void SelectPreviousItemInInventory();

    // The name bubble.
    void ShowItemDescription(Slot slot);
    void QueueShowItemDescriptionNextFrame(Slot slot);

    /// The primary column from the top, then the extra column.
    std::vector<Slot> inventoryRenderers;
    Slot currentInteractable;
    /// How much larger than its canvas the panel is drawn; a dragged icon keeps up with the finger by it.
    float vignetteScaleFactor = 1;

private:
    struct Pair {
        Item item;
        Slot slot;
    };

    static constexpr float DefaultDesktopSlotSize = 40;
    static constexpr int DragSortingPadding = 10;

    void OnStart() override;
    void OnUpdate() override;

    void OnInteractableAdded(Item interactable, int index, bool blockDescription);
    void OnInteractableRemoved(Item interactable);
    Slot FindFreeSlot(int preferredIndex) const;
    void Assign(const Item& item, const Slot& slot);
    void PlayArrival(const Item& item, const Slot& slot) const;
    Routine CollapseUnlessMoved(Item item, bool hasExtra);
    bool Overflows() const { return GetItemCount() > PrimarySlotCount(); }

    /// True when the arrow was hidden until now.
    bool RevealArrow();
    void HideArrow(bool hasItemsInExtraInventory);
    void TurnArrow(float degrees) const;
    void NudgePanel() const;
    void SlidePanel(float x) const;
    void ToggleExtraInventory();
    void OpenExtraColumn();
    void CloseExtraColumn();
    void HideExtraColumnAtOnce();
    void Collapse(bool hasExtra);
    void OnClickRelease(Vec2 screenPoint);
    void SetSlotsUsable(bool usable) const;
    void CacheRestingPositions();

    Routine MonitorHold(Slot slot);
    void StartDrag(const Slot& slot);
    void CalculateDragOffset();
    void StartDragOffsetTween();
    void KillDragOffsetTween() const;
    void FollowPointer() const;
    void OnStoppedDragging();
    void EndDrag();
    void EndTap();
    void ShowSelectedFrame(const Slot& slot);
    void SelectNeighbour(int direction) const;
    void ElevateDraggedItemSorting(const Slot& slot);
    void RestoreDraggedItemSorting();
    int GetSlotSortingOrderForInteractable(const Slot& slot) const;
    void SetItemSprite(const Slot& slot, const Ref<Sprite>& sprite) const;
    void ResetSelectionState();
    void SetInventorySiblingOrder(const Slot& slot) const;
    float CanvasScale() const;

    void SetDescriptionText(const PickUpInteractable& item) const;
    void NameMovedItem();
    void CacheDescriptionBackgroundBasePosition();
    void UpdateDescriptionBackgroundLayout();
    void ApplyDescriptionBackgroundOffsetForSize(float width, float height) const;
    Routine ShowDescriptionNextFrame(Slot slot);
    Routine ShowDescription();
    Routine RemoveDescription();
    void StopDescriptionRoutines();
    void FinishDescriptionTweens() const;

    int primarySlotCount = 6;
    Ref<InventorySlotAutoBuilder> inventorySlotAutoBuilder;
    Ref<Sprite> inventorySelected;
    Ref<Sprite> inventoryNormal;
    /// In the order in which they were shown.
    std::vector<Pair> InteractableRendererPairs;
    /// The item that left last. If it comes back, it has been moved.
    Item itemBeingMoved;
    bool itemWasInExtraInventory = false;
    Slot movedItemDestinationUI;

    Ref<UIRect> inventoryParent;
    Ref<UIRect> extraInventory;
    Ref<UIGroup> extraInventoryCanvasGroup;
    Ref<UIRect> showArrow;
    /// Without it the arrow never shows.
    bool is2D = false;
    bool extraInventoryShowing = false;
    Ref<SimpleAudioEvent> inventoryContract;
    Ref<SimpleAudioEvent> inventoryExpand;
    Ref<AudioSource> myAudio;

    Ref<UIRect> vignette;
    Ref<UIRect> settingsButton;
    Vec2 vignetteOriginalAnchoredPos{0};
    Vec2 settingsOriginalAnchoredPos{0};
    bool vignetteOriginalPosCached = false;

    /// Per second of real time; 0 snaps.
    float dragSpeed = 15;
    /// The finger that selected the slot is still down.
    bool isSelected = false;
    bool isDragging = false;
    bool hasShownSelectedSprite = false;
    double clickStartTime = 0;
    Vec2 initialPosition{0};
    Vec2 originalIconPosition{0};
    Vec2 dragOffset{0};
    Vec2 targetDragOffset{0};
    Tween dragOffsetTween;
    Ref<UIRect> interactableTransform;
    float interactableScaleFactor = 1;
    Ref<UICanvas> draggedItemCanvas;
    int draggedItemPreviousSortingOrder = 0;
    bool draggedItemHadOverrideSorting = false;

    Ref<TextLabel> descriptionText;
    Ref<LocalisedText> descriptionLocalize;
    Ref<UIRect> descriptionBackground;
    /// The size for which the bubble's place was chosen.
    Vec2 descriptionBaseSize{100, 30};
    Vec2 descriptionBackgroundBaseAnchoredPosition{0};
    bool descriptionBackgroundBasePositionCached = false;
    RoutineHandle ShowingDescription;
    RoutineHandle RemovingInventory;
};

}  // namespace Brackwood
