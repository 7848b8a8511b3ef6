/*
 * Moves and fades the inventory panel, its extra column, the arrow that opens it and the vignette
 * around it. Pressing the arrow toggles the column, while a release away from the UI or the loss
 * of its last item collapses it. Input is switched off before a fade out begins, and objects are
 * deactivated only when the fade completes. Helpers end the running tween on a target before
 * starting another, so two never pull at the same value.
 */
#include "interaction/inventory/inventory_visualiser.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {
namespace {

constexpr float kOpenPanelX = -65;
constexpr float kSlideSeconds = 0.5f;
constexpr float kOpenArrowDegrees = -180;
constexpr float kArrowSeconds = 1;
constexpr float kNudgeDistance = 10;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kInvisible = 0.0001f;

void SetTakesInput(UIGroup& group, bool takesInput) {
    group.blocksRaycasts = group.interactable = takesInput;
}

Tween FadeGroup(const Ref<UIGroup>& group, float alpha, float seconds) {
    Tweens::Kill(group);
    return Tweens::Fade(group, alpha, seconds);
}

Tween Shift(const Ref<UIRect>& rect, Vec2 position, float seconds) {
    Tweens::Kill(rect);
    return Tweens::AnchoredMove(rect, position, seconds);
}

/// What one canvas unit of a rectangle's position comes to on the screen.
Vec2 ParentScale(const UIRect& rect) {
    const auto parent = rect.Owner()->Parent();
    // A rectangle without a parent counts as unscaled.
    return parent ? Vec2(parent->WorldScale()) : Vec2(1);
}

}  // namespace

bool InventoryVisualiser::RevealArrow() {
    auto& pressed = showArrow->GetComponent<ButtonInteractable>()->onInteractableComplete;
    // Removing before adding leaves exactly one subscription however often this runs. With two, a
    // single press would open the column and close it again.
    pressed.Remove(this, &InventoryVisualiser::ToggleExtraInventory);
    pressed.Add(this, &InventoryVisualiser::ToggleExtraInventory);

    SceneObject* arrow = showArrow->Owner();
    if (arrow->IsActive()) return false;
    Tweens::Kill(arrow);
    // The arrow may have been hidden while turned, so it starts again from the closed angle.
    arrow->SetLocalEulerAngles(Vec3(0));
    arrow->SetActive(true);
    return true;
}

void InventoryVisualiser::HideArrow(bool hasItemsInExtraInventory) {
    // While the extra column holds items the arrow must stay, as it is the way to reach them.
    if (hasItemsInExtraInventory) return;
    showArrow->Owner()->SetActive(false);
    showArrow->GetComponent<ButtonInteractable>()->onInteractableComplete.Remove(
        this, &InventoryVisualiser::ToggleExtraInventory);
}

void InventoryVisualiser::TurnArrow(float degrees) const {
    Tweens::Kill(showArrow->Owner());
    Tweens::LocalRotate(showArrow->Owner(), {0, 0, degrees}, kArrowSeconds);
}

void InventoryVisualiser::NudgePanel() const {
    // Ended before the position is read below, since that position is where the nudge starts and
    // returns to.
    Tweens::Kill(inventoryParent, true);
    // Two yoyo loops go out and back: from x = 0 to -10 and back to 0, 0.2 seconds each way.
    Shift(inventoryParent, inventoryParent->AnchoredPosition() - Vec2(kNudgeDistance, 0), kNudgeSeconds)
        .SetLoops(2, LoopType::Yoyo);
}

void InventoryVisualiser::SlidePanel(float x) const {
    Shift(inventoryParent, {x, inventoryParent->AnchoredPosition().y}, kSlideSeconds);
}

void InventoryVisualiser::ToggleExtraInventory() {
    extraInventoryShowing = !extraInventoryShowing;
    // Opening without an expand sound falls back to the contract sound, which closing also uses.
    PlayIfSet(extraInventoryShowing && inventoryExpand ? inventoryExpand : inventoryContract, myAudio);
    if (extraInventoryShowing) {
        OpenExtraColumn();
    } else {
        CloseExtraColumn();
    }
}

void InventoryVisualiser::OpenExtraColumn() {
    // Activated before the fade, because closing leaves the column's object inactive.
    extraInventory->Owner()->SetActive(true);
    TurnArrow(kOpenArrowDegrees);
    SlidePanel(kOpenPanelX);
    if (!extraInventoryCanvasGroup) return;

    extraInventoryCanvasGroup->alpha = 0;
    SetTakesInput(*extraInventoryCanvasGroup, true);
    FadeGroup(extraInventoryCanvasGroup, 1, kSlideSeconds);
}

void InventoryVisualiser::CloseExtraColumn() {
    TurnArrow(0);
    SlidePanel(0);
    // Without a group there is nothing to fade, so the column vanishes at once while the panel
    // still slides.
    if (!extraInventoryCanvasGroup) return extraInventory->Owner()->SetActive(false);

    // Switched off now, so the slots take no presses while they fade.
    SetTakesInput(*extraInventoryCanvasGroup, false);
    FadeGroup(extraInventoryCanvasGroup, 0, kSlideSeconds).OnComplete(this, [this] {
        extraInventory->Owner()->SetActive(false);
    });
}

// For a column that is already closed, so nothing slides. The caller has checked that it holds no
// items, which is why the arrow can go too.
void InventoryVisualiser::HideExtraColumnAtOnce() {
    if (extraInventoryCanvasGroup) SetTakesInput(*extraInventoryCanvasGroup, false);
    extraInventory->Owner()->SetActive(false);
    HideArrow(false);
}

// The flag is cleared before the column closes. With hasExtra true the arrow stays, so the column
// can be opened again.
void InventoryVisualiser::Collapse(bool hasExtra) {
    extraInventoryShowing = false;
    CloseExtraColumn();
    HideArrow(hasExtra);
}

void InventoryVisualiser::OnClickRelease(Vec2 screenPoint) {
    // Releases over the UI are left out, or a press on the arrow or a slot would also collapse the
    // column. The end of a drag does not count either.
    if (extraInventoryShowing && !isDragging && !UI::IsOverUI(screenPoint)) Collapse(HasItemsInExtraInventory());
}

void InventoryVisualiser::FadeInventory(float fadeValue, float duration) {
    const auto group = inventoryParent->GetComponent<UIGroup>();
    if (!group)
        return Log::Warning(
            "[InventoryVisualiser] FadeInventory was called while inventoryParent has no canvas group.");

    SetTakesInput(*group, false);
    // Slots are disabled at once only when the target is invisible, such as 0. For a visible
    // target they keep their state until the fade is over.
    if (fadeValue <= kInvisible) SetSlotsUsable(false);
    FadeGroup(group, fadeValue, duration).OnComplete(this, [this, group] {
        // Judged by the alpha reached, so a partly faded panel still takes input.
        const bool visible = group->alpha > kInvisible;
        SetTakesInput(*group, visible);
        if (visible) SetSlotsUsable(true);
    });
}

void InventoryVisualiser::SetSlotsUsable(bool usable) const {
    for (const Slot& slot : inventoryRenderers) {
        if (!slot) continue;
        slot->SetEnabled(usable);
        if (const auto image = slot->GetComponent<UIImage>()) image->raycastTarget = usable;
    }
}

void InventoryVisualiser::CacheRestingPositions() {
    // Taken once, as a later call could record positions that are already offset.
    if (std::exchange(vignetteOriginalPosCached, true)) return;
    if (vignette) vignetteOriginalAnchoredPos = vignette->AnchoredPosition();
    if (settingsButton) settingsOriginalAnchoredPos = settingsButton->AnchoredPosition();
}

void InventoryVisualiser::MoveVignetteToOffset(Vec2 offset, float duration) {
    if (!vignette) return;
    CacheRestingPositions();
    // The target is measured from the resting place, not the current one, so repeated calls do not
    // add up.
    Shift(vignette, vignetteOriginalAnchoredPos + offset, duration);
    if (!settingsButton) return;

    // Converts the offset between parents of different scale. An offset of 100 under a parent
    // scale of 1 becomes 50 under a parent scale of 2, so both move equally far on the screen.
    const Vec2 converted = offset * ParentScale(*vignette) / ParentScale(*settingsButton);
    Shift(settingsButton, settingsOriginalAnchoredPos - converted, duration);
}

void InventoryVisualiser::ResetVignettePosition(float duration) {
    // A zero offset is the resting place for both the vignette and the settings button.
    MoveVignetteToOffset(Vec2(0), duration);
}

}  // namespace Brackwood
