/*
 * Carries one press on an inventory item from touch to release. The press stores its time, pointer
 * position and slot, then starts a routine that turns it into a drag once it has lasted long
 * enough. The release handler closes it as a drag, which puts the item back to normal, or as a
 * tap, which leaves it framed and described. During a drag the frame update moves the icon after
 * the pointer, shifted by a small eased offset. The flags isSelected and isDragging steer the
 * routine, the update and the release alike.
 */
#include "interaction/inventory/inventory_visualiser.h"

#include <cmath>
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_slot_auto_builder.h"

namespace Brackwood {
namespace {

// A press let go after 0.1 seconds is a tap; one held for 0.2 has become a drag.
constexpr double kHoldSeconds = 0.15;
constexpr float kLiftSeconds = 0.2f;
constexpr float kReturnSeconds = 0.15f;
/// The share of the press's distance from the icon's centre by which the icon moves out from under the finger.
constexpr float kLiftShare = -0.18f;

void SetChildImageColor(const Ref<UIInteractable>& slot, Color color) {
    if (!slot->myInteractable || slot->Owner()->ChildCount() == 0) return;
    if (const auto icon = slot->Owner()->Child(0)->GetComponent<UIImage>()) icon->color = color;
}

// Anchored zero is the icon's place of rest, so the way back needs no stored position.
void ResetItemPosition(const Ref<UIInteractable>& slot) {
    Tweens::AnchoredMove(slot->GetComponent<UIRect>(), Vec2(0), kReturnSeconds);
}

void DrawAboveSiblings(SceneObject& object) {
    object.SetSiblingIndex(object.Parent()->ChildCount());
}

}  // namespace

// The reset must precede the new values, as it clears isSelected. MonitorHold starts last because
// its loop ends at the first check unless isSelected and currentInteractable are already set.
void InventoryVisualiser::SelectItemInInventory(Slot slot, bool /*description*/) {
    clickStartTime = Time::Now();
    ResetSelectionState();
    KillDragOffsetTween();
    SetInventorySiblingOrder(slot);
    DrawAboveSiblings(*slot->Owner()->Parent());

    // Turns screen distances into canvas units. It is read once for each press, so a drag keeps
    // the scale it began with.
    interactableScaleFactor = CanvasScale();
    InputProcessor::instance->onClickRelease.Add(this, &InventoryVisualiser::OnStoppedDragging);
    currentInteractable = slot;
    initialPosition = InputProcessor::instance->GetPointerPosition();
    interactableTransform = slot->GetComponent<UIRect>();
    originalIconPosition = interactableTransform->AnchoredPosition();
    isSelected = true;
    SetChildImageColor(slot, kWhite);
    StartRoutine(MonitorHold(slot));
}

void InventoryVisualiser::DeselectItemInInventory(Slot slot, bool removeDescription) {
    KillDragOffsetTween();
    if (removeDescription) {
        StopDescriptionRoutines();
        RemovingInventory = StartRoutine(RemoveDescription());
    }
    // An empty slot stands for the current one. If that is empty too, there is no icon to restore
    // and only the state is cleared.
    if (const Slot held = slot ? slot : currentInteractable) {
        SetItemSprite(held, inventoryNormal);
        SetChildImageColor(held, kWhite);
        ResetItemPosition(held);
    }
    ResetSelectionState();
    currentInteractable = {};
}

void InventoryVisualiser::SelectNextItemInInventory() {
    SelectNeighbour(1);
}

void InventoryVisualiser::SelectPreviousItemInInventory() {
    SelectNeighbour(-1);
}

void InventoryVisualiser::SelectNeighbour(int direction) const {
    const int count = static_cast<int>(inventoryRenderers.size());
    const int from = IndexOfSlot(currentInteractable);
    for (int step = 1; step < count; ++step) {
        // Adding count keeps the sum from going negative: with 5 slots, going back from 0 gives (0
        // + 5 - 1) % 5 = 4. With fewer than two slots the loop never runs, so there is no division
        // by zero.
        const Slot& slot = inventoryRenderers[(from + count + direction * step) % count];
        if (slot && slot->myInteractable) return SelectionManager::instance->SelectElement(slot);
    }
}

// The slot is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. A release or a change of current slot ends the loop
// without a drag.
Routine InventoryVisualiser::MonitorHold(Slot slot) {
    while (isSelected && currentInteractable == slot && !isDragging) {
        if (Time::Now() - clickStartTime > kHoldSeconds) co_return StartDrag(slot);
        co_await NextFrame();
    }
}

void InventoryVisualiser::StartDrag(const Slot& slot) {
    isDragging = true;
    CalculateDragOffset();
    // The computed offset becomes the goal and dragOffset goes back to zero, so the tween eases
    // the icon out instead of letting it jump.
    targetDragOffset = std::exchange(dragOffset, Vec2(0));
    StartDragOffsetTween();
    ShowSelectedFrame(slot);
    SetChildImageColor(slot, kWhite);
    ElevateDraggedItemSorting(slot);
}

void InventoryVisualiser::CalculateDragOffset() {
    const Vec2 position = interactableTransform->AnchoredPosition();
    // The icon is put back where the press found it just long enough to read its screen position,
    // then returned.
    interactableTransform->SetAnchoredPosition(originalIconPosition);
    const Vec2 onScreen(interactableTransform->Owner()->Position());
    interactableTransform->SetAnchoredPosition(position);
    // A press 50 pixels right of the icon's position, at a canvas scale of 2 and a vignette scale
    // of 1, gives 50 * -0.18 / 2 = -4.5 units, so the icon shifts left.
    dragOffset = (initialPosition - onScreen) * kLiftShare / interactableScaleFactor / vignetteScaleFactor;
}

void InventoryVisualiser::StartDragOffsetTween() {
    KillDragOffsetTween();
    dragOffsetTween = Tweens::Vector(
        this, [this] { return Vec3(dragOffset, 0); }, [this](Vec3 now) { dragOffset = Vec2(now); },
        Vec3(targetDragOffset, 0), kLiftSeconds);
}

void InventoryVisualiser::KillDragOffsetTween() const {
    dragOffsetTween.Kill();
}

void InventoryVisualiser::OnUpdate() {
    if (!isSelected || !isDragging) return;
    FollowPointer();
    SelectionManager::instance->PlaceByHovering();
}

void InventoryVisualiser::FollowPointer() const {
    const Vec2 target = (InputProcessor::instance->GetPointerPosition() - initialPosition) / interactableScaleFactor /
                            vignetteScaleFactor +
                        dragOffset;
    // Exponential easing covers the same share of the way at any frame rate: at a speed of 10, one
    // frame of 0.1 seconds or two of 0.05 both cover about 63%. A speed of zero or less puts the
    // icon on the target at once.
    const float share = dragSpeed > 0 ? 1 - std::exp(-dragSpeed * Time::RealDelta()) : 1;
    interactableTransform->SetAnchoredPosition(Lerp(interactableTransform->AnchoredPosition(), target, share));
}

void InventoryVisualiser::OnStoppedDragging() {
    // Each press adds this listener, so each release takes it off again.
    InputProcessor::instance->onClickRelease.Remove(this, &InventoryVisualiser::OnStoppedDragging);
    if (isDragging) {
        EndDrag();
    } else {
        EndTap();
    }
}

// Deselecting comes last because it clears currentInteractable, which restoring the sorting still
// looks up.
void InventoryVisualiser::EndDrag() {
    KillDragOffsetTween();
    RestoreDraggedItemSorting();
    NameMovedItem();
    DeselectItemInInventory(currentInteractable, false);
}

void InventoryVisualiser::EndTap() {
    // Also stops MonitorHold, which would otherwise start a drag after the release. The slot stays
    // current, so SelectNeighbour can count from it.
    isSelected = false;
    // The selection hears of a release first, and may have used the item or put it back.
    if (!currentInteractable) return;
    ShowSelectedFrame(currentInteractable);
    SetChildImageColor(currentInteractable, kBlack);
    ShowItemDescription(currentInteractable);
    ResetItemPosition(currentInteractable);
}

void InventoryVisualiser::ShowSelectedFrame(const Slot& slot) {
    if (hasShownSelectedSprite || !IsItemInInventory(slot)) return;
    SetItemSprite(slot, inventorySelected);
    hasShownSelectedSprite = true;
}

void InventoryVisualiser::ElevateDraggedItemSorting(const Slot& slot) {
    // Gives back a canvas still held from before, whose saved values would be overwritten below.
    RestoreDraggedItemSorting();
    draggedItemCanvas = InventorySlotAutoBuilder::GetSlotContentCanvas(slot);
    if (!draggedItemCanvas) return;

    draggedItemPreviousSortingOrder = draggedItemCanvas->SortingOrder();
    draggedItemHadOverrideSorting = draggedItemCanvas->OverrideSorting();
    draggedItemCanvas->SetOverrideSorting(true);
    draggedItemCanvas->SetSortingOrder(std::max(1, static_cast<int>(inventoryRenderers.size())) + DragSortingPadding);
}

void InventoryVisualiser::RestoreDraggedItemSorting() {
    const auto canvas = std::exchange(draggedItemCanvas, {});
    if (!canvas) return;
    // The order is worked out afresh from the slot's index. The saved one serves when the slot is
    // not in the list, which gives -1.
    const int order = GetSlotSortingOrderForInteractable(currentInteractable);
    canvas->SetSortingOrder(order > 0 ? order : draggedItemPreviousSortingOrder);
    canvas->SetOverrideSorting(draggedItemHadOverrideSorting);
}

int InventoryVisualiser::GetSlotSortingOrderForInteractable(const Slot& slot) const {
    const int index = IndexOfSlot(slot);
    return index < 0 ? -1 : index + InventorySlotAutoBuilder::FirstSlotSortingOrder;
}

void InventoryVisualiser::SetItemSprite(const Slot& slot, const Ref<Sprite>& sprite) const {
    if (IsItemInInventory(slot)) slot->Owner()->Parent()->GetComponent<UIImage>()->sprite = sprite;
}

void InventoryVisualiser::ResetSelectionState() {
    isDragging = hasShownSelectedSprite = isSelected = false;
    dragOffset = targetDragOffset = Vec2(0);
    movedItemDestinationUI = {};
}

void InventoryVisualiser::SetInventorySiblingOrder(const Slot& slot) const {
    if (IsInExtraInventory(slot)) return DrawAboveSiblings(*extraInventory->Owner());
    extraInventory->Owner()->SetSiblingIndex(0);
}

float InventoryVisualiser::CanvasScale() const {
    return Owner()->GetComponentInParent<UICanvas>()->ScaleFactor();
}

}  // namespace Brackwood
