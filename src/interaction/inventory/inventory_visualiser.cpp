/*
 * Binds held items to slots and keeps the pairs in step with the inventory's events. An added item
 * takes the slot asked for or the first free one, and a removed item frees its slot for any held
 * item that still waits for one. A move between slots arrives as a removal followed by an addition
 * of the same item, so the last item to leave is remembered until it returns. The same events
 * decide when the arrow appears and when the extra column closes. Rebinding throws all pairs away
 * and fills the current slots again from the inventory's list.
 */
#include "interaction/inventory/inventory_visualiser.h"

#include <algorithm>
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "interaction/input/input_processor.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_slot_auto_builder.h"
#include "interaction/inventory/inventory_system.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

/// Canvas units to a pixel of an item's picture, in a slot of the default size.
constexpr float kIconScale = 0.24f;
constexpr float kArrivalStartScale = 0.1f;
constexpr float kArrivalSeconds = 1;

}  // namespace

void InventoryVisualiser::Describe(Type<InventoryVisualiser>& type) {
    using Self = InventoryVisualiser;
    // The panel and description code dereferences inventoryParent, extraInventory, showArrow,
    // descriptionText and descriptionBackground without a null check, so these are Required.
    // Optional references such as vignette or descriptionLocalize are tested before use.
    type.Field("inventoryRenderers", &Self::inventoryRenderers)
        .Field("primarySlotCount", &Self::primarySlotCount)
        .Field("inventorySlotAutoBuilder", &Self::inventorySlotAutoBuilder)
        .Required("inventorySelected", &Self::inventorySelected)
        .Required("inventoryNormal", &Self::inventoryNormal)
        .Required("inventoryParent", &Self::inventoryParent)
        .Required("extraInventory", &Self::extraInventory)
        .Field("extraInventoryCanvasGroup", &Self::extraInventoryCanvasGroup)
        .Required("showArrow", &Self::showArrow)
        .Field("is2D", &Self::is2D)
        .Field("inventoryContract", &Self::inventoryContract)
        .Field("inventoryExpand", &Self::inventoryExpand)
        .Field("vignette", &Self::vignette)
        .Field("settingsButton", &Self::settingsButton)
        .Field("vignetteScaleFactor", &Self::vignetteScaleFactor)
        .Field("dragSpeed", &Self::dragSpeed)
        .Required("descriptionText", &Self::descriptionText)
        .Field("descriptionLocalize", &Self::descriptionLocalize)
        .Required("descriptionBackground", &Self::descriptionBackground)
        .Field("descriptionBaseSize", &Self::descriptionBaseSize)
        .Operation("RebindToCurrentSlots", &Self::RebindToCurrentSlots)
        .Operation("SetPrimarySlotCount", &Self::SetPrimarySlotCount)
        .Operation("FadeInventory", &Self::FadeInventory)
        .Operation("MoveVignetteToOffset", &Self::MoveVignetteToOffset)
        .Operation("ResetVignettePosition", &Self::ResetVignettePosition)
        .Operation("SelectNextItemInInventory", &Self::SelectNextItemInInventory)
        .Operation("SelectPreviousItemInInventory", &Self::SelectPreviousItemInInventory);
}

void InventoryVisualiser::OnStart() {
    using Self = InventoryVisualiser;
    // A builder set in the scene wins over one found among the parents.
    if (!inventorySlotAutoBuilder) inventorySlotAutoBuilder = Owner()->GetComponentInParent<InventorySlotAutoBuilder>();
    if (const auto inventory = InventorySystem::instance) {
        inventory->OnInteractableAdded.Add(this, &Self::OnInteractableAdded);
        inventory->OnInteractableRemoved.Add(this, &Self::OnInteractableRemoved);
    }
    if (InputProcessor::instance) {
        InputProcessor::instance->onClickRelease.Add(this, [this](Vec2 point, float, float) { OnClickRelease(point); });
    }
    if (const auto parent = Owner()->Parent()) myAudio = parent->GetComponent<AudioSource>();
    // Both resting places are recorded here, before a shift or a resized bubble can move them.
    CacheRestingPositions();
    CacheDescriptionBackgroundBasePosition();
    // Items added before the subscription above raised no event here, so they are fetched from the
    // list.
    ShowWaitingItems();
}

int InventoryVisualiser::PrimarySlotCount() const {
    // Never below 1, even when the field holds 0 or less. IsInExtraInventory relies on this.
    return std::max(1, primarySlotCount);
}

void InventoryVisualiser::SetPrimarySlotCount(int count) {
    primarySlotCount = std::max(1, count);
}

Ref<UIInteractable> InventoryVisualiser::GetUIInteractableFromPickup(const Item& pickUp) const {
    const auto pair = std::ranges::find(InteractableRendererPairs, pickUp, &Pair::item);
    return pair == InteractableRendererPairs.end() ? nullptr : pair->slot;
}

bool InventoryVisualiser::IsItemInInventory(const Slot& slot) const {
    return slot && std::ranges::find(InteractableRendererPairs, slot, &Pair::slot) != InteractableRendererPairs.end();
}

int InventoryVisualiser::IndexOfSlot(const Slot& slot) const {
    const auto found = std::ranges::find(inventoryRenderers, slot);
    // The list may contain null slots, so a null argument is ruled out explicitly instead of
    // matching one of them.
    return !slot || found == inventoryRenderers.end() ? -1 : static_cast<int>(found - inventoryRenderers.begin());
}

bool InventoryVisualiser::IsInExtraInventory(const Slot& slot) const {
    // With 6 primary slots, index 5 is the last primary one and index 6 the first extra one. An
    // unlisted slot has index -1 and so never counts as extra.
    return IndexOfSlot(slot) >= PrimarySlotCount();
}

bool InventoryVisualiser::HasItemsInExtraInventory() const {
    return std::ranges::any_of(inventoryRenderers,
                               [this](const Slot& slot) { return IsInExtraInventory(slot) && slot->myInteractable; });
}

float InventoryVisualiser::GetCurrentSlotScaleRelativeToDefault() const {
    if (!inventorySlotAutoBuilder) return 1;
    // A slot size of 60 gives 60 / 40 = 1.5. The floor of 0.01 keeps icons from getting a zero or
    // negative size.
    return std::max(0.01f, inventorySlotAutoBuilder->GetEffectiveSlotSize() / DefaultDesktopSlotSize);
}

void InventoryVisualiser::OnInteractableAdded(Item interactable, int index, bool blockDescription) {
    const Slot slot = FindFreeSlot(index);
    // With every slot taken the item stays in the inventory's list only. ShowWaitingItems places
    // it once a slot is freed.
    if (!slot) return;
    Assign(interactable, slot);

    // The item that left last has come back, so this is the second half of a move.
    const bool moved = itemBeingMoved == interactable;
    if (moved) {
        // The exchange runs first, so the flag is cleared whichever column the item lands in.
        const bool intoPrimary = std::exchange(itemWasInExtraInventory, false) && !IsInExtraInventory(slot);
        itemBeingMoved = {};
        movedItemDestinationUI = slot;
        // The move emptied the extra column, so it closes now. Clearing itemBeingMoved above also
        // keeps a pending CollapseUnlessMoved from closing it for this item.
        if (intoPrimary && extraInventoryShowing && !HasItemsInExtraInventory()) Collapse(false);
    }

    PlayArrival(interactable, slot);
    // RevealArrow also subscribes to the arrow, so it must run before the test of
    // extraInventoryShowing can cut the chain short. With 6 primary slots the seventh item reveals
    // the arrow, and the nudge follows only if the arrow was hidden until then.
    if (is2D && Overflows() && RevealArrow() && !extraInventoryShowing) NudgePanel();

    if (!blockDescription) {
        ShowItemDescription(slot);
    } else if (moved && !isDragging) {
        NameMovedItem();
    }
}

Ref<UIInteractable> InventoryVisualiser::FindFreeSlot(int preferredIndex) const {
    const auto isFree = [](const Slot& slot) { return slot && !slot->myInteractable; };
    const bool exists = preferredIndex >= 0 && preferredIndex < std::ssize(inventoryRenderers);
    // A preferred index that is out of range, such as kFirstFreeSlot, or whose slot is taken falls
    // through to the first free slot in list order.
    if (exists && isFree(inventoryRenderers[preferredIndex])) return inventoryRenderers[preferredIndex];

    const auto first = std::ranges::find_if(inventoryRenderers, isFree);
    return first == inventoryRenderers.end() ? nullptr : *first;
}

void InventoryVisualiser::Assign(const Item& item, const Slot& slot) {
    slot->SetInteractable(item);
    InteractableRendererPairs.push_back({item, slot});
    if (!item->PickUpSprite) return;

    // The picture sits on the slot's first child when there is one, otherwise on the slot itself.
    SceneObject& icon = slot->Owner()->ChildCount() > 0 ? *slot->Owner()->Child(0) : *slot->Owner();
    // A picture 100 pixels wide becomes 24 units at the default slot size, and 36 when slots are
    // 1.5 times as large.
    UIRect::Of(icon).SetSize(kIconScale * GetCurrentSlotScaleRelativeToDefault() * item->PickUpSprite->PixelSize());
}

void InventoryVisualiser::PlayArrival(const Item& item, const Slot& slot) const {
    SceneObject* object = slot->Owner();
    Tweens::Kill(object, true);
    // The flag works once: it is cleared here, and the item's next arrival bounces again.
    if (std::exchange(item->SuppressInventoryAddBounceOnce, false)) return object->SetLocalScale(Vec3(1));

    object->SetLocalScale(Vec3(kArrivalStartScale));
    Tweens::Scale(object, Vec3(1), kArrivalSeconds).SetEase(Ease::OutElastic);
}

void InventoryVisualiser::ShowWaitingItems(const Item& leaving) {
    if (!InventorySystem::instance) return;
    for (const Item& item : InventorySystem::instance->interactables) {
        // The leaving item is still in the inventory's list while its removal event runs, so
        // without this test it would go straight back into the slot it just left.
        if (!item || item == leaving || GetUIInteractableFromPickup(item)) continue;
        // The description is blocked so that filling a freed slot does not open the name bubble.
        OnInteractableAdded(item, InventorySystem::kFirstFreeSlot, true);
    }
}

void InventoryVisualiser::OnInteractableRemoved(Item interactable) {
    const Slot slot = GetUIInteractableFromPickup(interactable);
    if (!slot) return;

    SetItemSprite(slot, inventoryNormal);
    itemBeingMoved = interactable;
    itemWasInExtraInventory = IsInExtraInventory(slot);
    // The slot and its pair are both released before ShowWaitingItems, which can then hand the
    // slot to a waiting item.
    slot->RemoveInteractable();
    std::erase_if(InteractableRendererPairs, [&](const Pair& pair) { return pair.item == interactable; });
    ShowWaitingItems(interactable);

    // Read after the waiting items are placed, since one of them may have taken a slot in the
    // extra column.
    const bool hasExtra = HasItemsInExtraInventory();
    if (extraInventoryShowing) {
        StartRoutine(CollapseUnlessMoved(interactable, hasExtra));
    } else if (!hasExtra && !Overflows()) {
        HideExtraColumnAtOnce();
    }
}

// Waits a frame so that a move can finish first. If the item is placed again in that time,
// OnInteractableAdded clears itemBeingMoved and the column stays as that call left it.
Routine InventoryVisualiser::CollapseUnlessMoved(Item item, bool hasExtra) {
    co_await NextFrame();
    if (itemBeingMoved == item) Collapse(hasExtra);
}

// Fills the slots from the first free one in the order of the inventory's list. It goes through
// Assign directly, so there is no arrival bounce and no handling of moves.
void InventoryVisualiser::RebindToCurrentSlots(bool blockDescription) {
    for (const Slot& slot : inventoryRenderers) {
        if (slot && slot->myInteractable) slot->RemoveInteractable();
    }
    InteractableRendererPairs.clear();

    if (InventorySystem::instance) {
        for (const Item& item : InventorySystem::instance->interactables) {
            const Slot slot = FindFreeSlot(InventorySystem::kFirstFreeSlot);
            // Once the slots run out the remaining items get no pair, though they stay in the
            // inventory's list.
            if (item && slot) Assign(item, slot);
        }
    }

    if (is2D && Overflows()) {
        RevealArrow();
    } else {
        // The arrow stays if an item still sits in the extra column, because it is the way to open
        // it.
        HideArrow(HasItemsInExtraInventory());
    }
    if (!blockDescription && GetItemCount() > 0) ShowItemDescription(InteractableRendererPairs.front().slot);
}

}  // namespace Brackwood
