/*
 * Carries the room from a sleeping Berthold to the view outside through events raised by other
 * interactables. Each release of the curtain decides whether the clock may report its time, and
 * the clock's completion wakes him. A completed feeding stands him up, and being dressed switches
 * on a talk whose completion redirects the window. Waking and dressing are reached both in play
 * and through the step methods that OnStart lists, so Wake and AwaitFarewell hold what the two
 * routes share.
 */
#include "puzzles/berthold/berthold_room_puzzle.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/drags/scale_drag_interactable.h"
#include "interaction/interactables/interactable_base.h"
#include "interaction/talk/talk_interactable.h"
#include "puzzles/berthold/clock_interactable.h"
#include "puzzles/berthold/feed_interaction_drag.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kAwakeStep = 1;
constexpr int kDressedStep = 2;
constexpr int kGarments = 5;
constexpr int kClothedTalk = 1;
constexpr int kDressedTalk = 2;
// The curtain's value falls as it opens. kCurtainDrawnBack must stay below this limit, or a
// restored curtain would count as shut at its next release.
constexpr float kCurtainOpenBelow = 0.35f;
constexpr float kCurtainDrawnBack = 0.1f;
constexpr int kCurtainShut = 0;
constexpr int kCurtainOpen = 1;
constexpr float kSashShutBelow = 0.1f;
constexpr float kSashHalfOpen = 0.5f;

}  // namespace

void BertholdRoomPuzzle::Describe(Type<BertholdRoomPuzzle>& type) {
    using Self = BertholdRoomPuzzle;
    type.Base<PuzzleBase>()
        .Required("curtainOpenInteractable", &Self::curtainOpenInteractable)
        .Required("clockInteractable", &Self::clockInteractable)
        .Required("layingBerthold", &Self::layingBerthold)
        .Required("sittingBerthold", &Self::sittingBerthold)
        .Required("standingBerthold", &Self::standingBerthold)
        .Required("standingBertholdZoomed", &Self::standingBertholdZoomed)
        .Required("bedView", &Self::bedView)
        .Required("bertholdFaceView", &Self::bertholdFaceView)
        .Required("feedInteractable", &Self::feedInteractable)
        .Required("clothedBerthold", &Self::clothedBerthold)
        .Required("windowViewChanger", &Self::windowViewChanger)
        .Required("lookOutsideView", &Self::lookOutsideView)
        .Required("snoreSource", &Self::snoreSource)
        .Required("windowDrag", &Self::windowDrag)
        .Field("curtainItem", &Self::curtainItem)
        .Operation("AddedClothes", &Self::AddedClothes)
        .Operation("RestoreCurtain", &Self::RestoreCurtain)
        .Operation("ChangeWindowView", &Self::ChangeWindowView);
}

void BertholdRoomPuzzle::OnStart() {
    PuzzleBase::OnStart();
    curtainOpenInteractable->StoppedInteraction.Add(this, &BertholdRoomPuzzle::DoneCurtainDragging);
    clockInteractable->onCompleted.Add(this, &BertholdRoomPuzzle::ClockWentOff);
    // The order matters: waking comes first and the wait for the farewell second, matching steps 1
    // and 2.
    puzzleStepMethods = {[this] { LoadStep1(); }, [this] { LoadStep2(); }};
}

void BertholdRoomPuzzle::DoneCurtainDragging() {
    // Judged afresh at each release, so closing the curtain again takes the clock's permission
    // back. A value of 0.34 counts as open, while 0.35 counts as shut.
    curtainReady = curtainOpenInteractable->GetCurrentValue() < kCurtainOpenBelow;
    clockInteractable->SetCanFireEvent(curtainReady);
    if (curtainItem) curtainItem->SetStateIndex(curtainReady ? kCurtainOpen : kCurtainShut);
}

void BertholdRoomPuzzle::RestoreCurtain() {
    if (curtainReady || CurrentPuzzleStep() >= kAwakeStep || !curtainItem ||
        curtainItem->CurrentStateIndex() != kCurtainOpen)
        return;
    curtainOpenInteractable->SetCurrentValue(kCurtainDrawnBack);
    curtainReady = true;
    clockInteractable->SetCanFireEvent(true);
}

void BertholdRoomPuzzle::ClockWentOff() {
    // The clock's own permission is true by default, so it may report before the curtain has ever
    // been let go. Such a report must not wake him.
    if (!curtainReady) return;
    SetCurrentPuzzleStep(kAwakeStep);
    Wake();
}

void BertholdRoomPuzzle::LoadStep1() {
    // Wake comes first because it removes the curtain's handler, so moving the curtain afterwards
    // cannot run DoneCurtainDragging.
    Wake();
    curtainOpenInteractable->SetCurrentValue(kCurtainDrawnBack);
}

void BertholdRoomPuzzle::Wake() {
    snoreSource->Stop();
    layingBerthold->SetActive(false);
    bedView->view = bertholdFaceView;
    sittingBerthold->SetActive(true);
    // With these two handlers gone, a later alarm cannot run Wake again and subscribe to the
    // feeding a second time.
    curtainOpenInteractable->StoppedInteraction.RemoveAll(this);
    clockInteractable->onCompleted.RemoveAll(this);
    feedInteractable->onInteractableComplete.Add(this, &BertholdRoomPuzzle::BertholdDoneEating);
}

void BertholdRoomPuzzle::BertholdDoneEating(bool completed, Ref<InteractableBase> /*spoon*/) {
    // An unfinished feeding leaves him sitting and the handler in place, so the next attempt still
    // counts.
    if (!completed) return;
    sittingBerthold->SetActive(false);
    standingBerthold->SetActive(true);
    standingBertholdZoomed->SetActive(true);
}

void BertholdRoomPuzzle::ClothesAdded() {
    // A load puts his shoes on once more, which must not take the talk back to its beginning.
    if (CurrentPuzzleStep() >= kDressedStep) return;
    AwaitFarewell();
    clothedBerthold->SetProgression(kDressedTalk);
    // Last, since it saves.
    SetCurrentPuzzleStep(kDressedStep);
}

void BertholdRoomPuzzle::AddedClothes() {
    // Equality makes the fifth garment the only trigger; a sixth call would not subscribe to the
    // talk again. This route leaves the puzzle step as it is.
    if (++clothingCount != kGarments) return;
    AwaitFarewell();
    clothedBerthold->SetProgression(kClothedTalk);
}

void BertholdRoomPuzzle::AwaitFarewell() {
    clothedBerthold->SetEnabled(true);
    clothedBerthold->GetComponent<BoxCollider>()->SetEnabled(true);
    clothedBerthold->InteractableCompleted.Add(this, &BertholdRoomPuzzle::ChangeWindowView);
}

void BertholdRoomPuzzle::ChangeWindowView() {
    // A sash at 0.05 is raised to 0.5, while one at 0.1 or more stays where the player put it.
    if (windowDrag->openingValue < kSashShutBelow) windowDrag->SetCurrentValue(kSashHalfOpen);
    // The farewell acts once, so talking to him again does not reopen a sash that was shut in the
    // meantime.
    clothedBerthold->InteractableCompleted.Remove(this, &BertholdRoomPuzzle::ChangeWindowView);
    windowViewChanger->view = lookOutsideView;
}

}  // namespace Brackwood
