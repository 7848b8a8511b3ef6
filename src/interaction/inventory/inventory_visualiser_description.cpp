/*
 * Shows an item's name in a bubble that opens, stays a while and fades away. Each request sets the
 * text, sizes the bubble to it, stops the routines of the request before and starts a new one.
 * Showing and removing are two routines with their own handles, so a new name can interrupt either
 * phase. A queued request waits one frame and then takes the same path.
 */
#include "interaction/inventory/inventory_visualiser.h"

#include "engine/ui/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr float kPadding = 20;
constexpr float kHeight = 30;
constexpr float kOpenSeconds = 0.5f;
constexpr float kTextDelaySeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kDisplaySeconds = 2.5f;

// The term in the item's definition wins if it is not empty; otherwise the pick-up's own term is
// used. The result is a reference into that data, not a copy.
const std::string& NameTermOf(const PickUpInteractable& item) {
    const auto* data = item.ItemDefinition() ? item.ItemDefinition()->Inventory() : nullptr;
    return data && !data->displayNameLingo.term.empty() ? data->displayNameLingo.term : item.localisedDescription.term;
}

}  // namespace

void InventoryVisualiser::ShowItemDescription(Slot slot) {
    if (!slot || !slot->myInteractable) return;
    SetDescriptionText(*slot->myInteractable);
    // The width is measured from the rendered text, so the text has to be set first.
    UpdateDescriptionBackgroundLayout();
    StopDescriptionRoutines();
    ShowingDescription = StartRoutine(ShowDescription());
}

void InventoryVisualiser::QueueShowItemDescriptionNextFrame(Slot slot) {
    if (slot) StartRoutine(ShowDescriptionNextFrame(slot));
}

Routine InventoryVisualiser::ShowDescriptionNextFrame(Slot slot) {
    co_await NextFrame();
    // The slot is checked again here, since it may have been emptied during the frame.
    ShowItemDescription(slot);
}

void InventoryVisualiser::NameMovedItem() {
    // The exchange clears the destination, so one move is named once.
    QueueShowItemDescriptionNextFrame(std::exchange(movedItemDestinationUI, {}));
}

void InventoryVisualiser::SetDescriptionText(const PickUpInteractable& item) const {
    const std::string& term = NameTermOf(item);
    if (descriptionLocalize) descriptionLocalize->SetTerm(term);
    // With a localiser and a term, the label's text is left to the localiser. Otherwise the item's
    // own localised text is written directly.
    if (!descriptionLocalize || term.empty()) descriptionText->SetText(item.GetLocalised());
}

void InventoryVisualiser::CacheDescriptionBackgroundBasePosition() {
    // Only the first call records the position. Later ones would record a place already shifted
    // for an earlier name, and the shifts would add up.
    if (std::exchange(descriptionBackgroundBasePositionCached, true)) return;
    descriptionBackgroundBaseAnchoredPosition = descriptionBackground->AnchoredPosition();
}

void InventoryVisualiser::UpdateDescriptionBackgroundLayout() {
    CacheDescriptionBackgroundBasePosition();
    ApplyDescriptionBackgroundOffsetForSize(descriptionText->RenderedSize().x + kPadding, kHeight);
}

void InventoryVisualiser::ApplyDescriptionBackgroundOffsetForSize(float width, float height) const {
    // The right edge stays where it is, so the bubble grows away from the column.
    const float shift = (width - descriptionBaseSize.x) * (1 - descriptionBackground->Pivot().x);
    // With a base width of 100, a pivot x of 0.5 and a new width of 160, the shift is 30. The
    // right edge was at x + 50 and is now at x - 30 + 80, the same place.
    descriptionBackground->SetSize({width, height});
    descriptionBackground->SetAnchoredPosition(descriptionBackgroundBaseAnchoredPosition - Vec2(shift, 0));
}

Routine InventoryVisualiser::ShowDescription() {
    FinishDescriptionTweens();
    descriptionBackground->GetComponent<UIImage>()->color = kBlack;
    descriptionBackground->Owner()->SetLocalScale({0, 1, 0});
    descriptionText->color = kWhite.WithAlpha(0);
    Tweens::Scale(descriptionBackground->Owner(), Vec3(1), kOpenSeconds).SetEase(Ease::OutBack);
    // The text starts to appear while the bubble is still opening, 0.2 into its 0.5 seconds.
    co_await Seconds(kTextDelaySeconds);

    Tweens::Tint(descriptionText, kWhite, kFadeSeconds);
    // This wait includes the 0.3 seconds of the text's fade-in.
    co_await Seconds(kDisplaySeconds);

    RemovingInventory.Stop();
    RemovingInventory = StartRoutine(RemoveDescription());
}

Routine InventoryVisualiser::RemoveDescription() {
    co_await NextFrame();
    FinishDescriptionTweens();
    Tweens::Tint(descriptionText, kWhite.WithAlpha(0), kFadeSeconds);
    Tweens::Tint(descriptionBackground->GetComponent<UIImage>(), kClear, kFadeSeconds);
}

void InventoryVisualiser::StopDescriptionRoutines() {
    ShowingDescription.Stop();
    RemovingInventory.Stop();
    FinishDescriptionTweens();
}

void InventoryVisualiser::FinishDescriptionTweens() const {
    Tweens::Kill(descriptionBackground->Owner(), true);
    Tweens::Kill(descriptionBackground->GetComponent<UIImage>(), true);
    Tweens::Kill(descriptionText, true);
}

}  // namespace Brackwood
