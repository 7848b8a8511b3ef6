/*
 * Drives the maid and the door from the states of the chore items. A state change runs
 * CheckComplete, which starts the brush offer after the floors, starts the candle offer after the
 * paintings, and swaps the doors after the chandelier. Both gifts take the same path: Offer waits
 * for the end of her talk, HoldOut shows the arm and waits for the pickup, and Lower puts the arm
 * away and moves her progression on. RemoveAfterZoom stands apart and waits for a change of view.
 */
#include "puzzles/afternoon/d1a_complete_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/tweens/pickup_tween.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kDone = 1;

// The maid's progressions.
constexpr int kOffersBrush = 1;
constexpr int kGaveBrush = 2;
constexpr int kOffersCandle = 3;
constexpr int kGaveCandle = 4;

bool AllDone(std::initializer_list<Ref<ItemDefinitionSO>> chores) {
    // The match is exact: a chore in state 2 does not count as done.
    return std::ranges::all_of(chores, [](const auto& chore) { return chore->CurrentStateIndex() == kDone; });
}

}  // namespace

void D1ACompletePuzzle::Describe(Type<D1ACompletePuzzle>& type) {
    using Self = D1ACompletePuzzle;
    type.Required("floorKitchen", &Self::floorKitchen)
        .Required("floorHallway", &Self::floorHallway)
        .Required("floorBertholdHallway", &Self::floorBertholdHallway)
        .Required("chandelier", &Self::chandelier)
        .Required("hallwayCandle", &Self::hallwayCandle)
        .Required("bertholdCandle", &Self::bertholdCandle)
        .Required("painting1", &Self::painting1)
        .Required("painting2", &Self::painting2)
        .Required("painting3", &Self::painting3)
        .Required("maid", &Self::maid)
        .Required("armDown", &Self::armDown)
        .Required("brushArm", &Self::brushArm)
        .Required("candleArm", &Self::candleArm)
        .Required("maidHallway", &Self::maidHallway)
        .Required("doorView", &Self::doorView)
        .Required("closedDoor", &Self::closedDoor)
        .Required("door", &Self::door)
        .Operation("RemoveAfterZoom", &Self::RemoveAfterZoom);
}

void D1ACompletePuzzle::OnStart() {
    for (const auto& item : {floorKitchen, floorHallway, floorBertholdHallway, chandelier, hallwayCandle,
                             bertholdCandle, painting1, painting2, painting3}) {
        item->OnStateChanged.Add(this, &D1ACompletePuzzle::CheckComplete);
    }
    // After a continue the afternoon is shown only once the items have their states.
    CheckComplete();
}

void D1ACompletePuzzle::CheckComplete() {
    if (!brushActivated && AllDone({floorKitchen, floorHallway, floorBertholdHallway})) {
        // Set first, so that later state changes do not add the offer's listener again. The flag
        // starts false in a new component, so a loaded game can come through here once more.
        brushActivated = true;
        FloorsDone();
    }
    if (!candleActivated && AllDone({painting1, painting2, painting3})) {
        candleActivated = true;
        CandleReady();
    }
    // This needs no flag, because a repeat sets the same values.
    if (AllDone({chandelier})) {
        closedDoor->SetActive(false);
        door->SetActive(true);
    }
}

void D1ACompletePuzzle::FloorsDone() {
    Offer(kOffersBrush, &D1ACompletePuzzle::GiveBrush);
}

void D1ACompletePuzzle::GiveBrush() {
    // GiveBrush passes itself along, since HoldOut must remove the same handler that Offer added.
    HoldOut(brushArm, &D1ACompletePuzzle::GiveBrush, &D1ACompletePuzzle::ResetArm);
}

void D1ACompletePuzzle::ResetArm() {
    Lower(brushArm, kGaveBrush);
}

void D1ACompletePuzzle::CandleReady() {
    Offer(kOffersCandle, &D1ACompletePuzzle::GiveCandle);
}

void D1ACompletePuzzle::GiveCandle() {
    HoldOut(candleArm, &D1ACompletePuzzle::GiveCandle, &D1ACompletePuzzle::ResetArmAgain);
}

void D1ACompletePuzzle::ResetArmAgain() {
    Lower(candleArm, kGaveCandle);
}

// For the brush, progression 1, a talk item in state 2 returns at once, while state 1 sets the
// offer up again. Without a talk item the offer is made regardless.
void D1ACompletePuzzle::Offer(int progression, Handler give) {
    // In a loaded game she may have handed it over already.
    if (maid->talkItem && maid->talkItem->CurrentStateIndex() > progression) return;
    maid->TalkingDone.Add(this, give);
    maid->SetProgression(progression);
}

void D1ACompletePuzzle::HoldOut(const Ref<SceneObject>& arm, Handler give, Handler taken) {
    armDown->SetActive(false);
    arm->SetActive(true);
    // Otherwise the end of her next talk would hold the arm out again.
    maid->TalkingDone.Remove(this, give);
    arm->GetComponentInChildren<PickupTween>(Include::Inactive)->onPickupComplete.Add(this, taken);
}

void D1ACompletePuzzle::Lower(const Ref<SceneObject>& arm, int progression) {
    armDown->SetActive(true);
    arm->SetActive(false);
    maid->SetProgression(progression);
}

void D1ACompletePuzzle::RemoveAfterZoom() {
    CameraManager2D::instance->onViewChanged.Add(this, &D1ACompletePuzzle::RemoveMaid);
}

void D1ACompletePuzzle::RemoveMaid() {
    // Removes itself, so one call of RemoveAfterZoom answers one change of view.
    CameraManager2D::instance->onViewChanged.Remove(this, &D1ACompletePuzzle::RemoveMaid);
    maidHallway->SetActive(false);
    doorView->SetEnabled(true);
}

}  // namespace Brackwood
