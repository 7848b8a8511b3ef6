/*
 * Waits for the milk and the berries in either order, then brings back the hotspot to the bowl,
 * and once the bug is out sets the talk by whether the spoon has been laid. Item changes, scene
 * operations and a load lead into the same few methods, so one stage can be reached more than
 * once; the two flags, the puzzle step and the talk's state decide what is still to be done.
 */
#include "puzzles/berthold/berthold_breakfast_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/talk/talk_interactable.h"
#include "puzzles/berthold/feed_interaction_drag.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kPlaced = 2;
constexpr int kServedStep = 1;
constexpr int kBugTalk = 4;
constexpr int kFeedMeTalk = 5;
constexpr int kNoSpoonTalk = 8;
constexpr int kFeedMeLine = 10;

bool IsPlaced(const Ref<ItemDefinitionSO>& item) {
    return item->CurrentStateIndex() == kPlaced;
}

}  // namespace

void BertholdBreakfastPuzzle::Describe(Type<BertholdBreakfastPuzzle>& type) {
    using Self = BertholdBreakfastPuzzle;
    type.Base<PuzzleBase>()
        .Required("changeCameraViewGO", &Self::changeCameraViewGO)
        .Bindable("onBugRemoved", &Self::onBugRemoved)
        .Required("bertholdFaceView", &Self::bertholdFaceView)
        .Required("bertholdTalkInteractable", &Self::bertholdTalkInteractable)
        .Required("breakfastItem", &Self::breakfastItem)
        .Required("berryItem", &Self::berryItem)
        .Required("spoonItem", &Self::spoonItem)
        .Required("breakfastPickup", &Self::breakfastPickup)
        .Required("spoon", &Self::spoon)
        .Required("bertholdTalkSO", &Self::bertholdTalkSO)
        .Operation("OnMilkPlaced", &Self::OnMilkPlaced)
        .Operation("OnBerriesPlaced", &Self::OnBerriesPlaced)
        .Operation("OnSpoonPlaced", &Self::OnSpoonPlaced)
        .Operation("BugRemovedFromBreakfast", &Self::BugRemovedFromBreakfast)
        .Operation("SpoonDropped", &Self::SpoonDropped);
}

// It goes by items alone, so the base's watch on interactables is not started.
void BertholdBreakfastPuzzle::OnStart() {
    using Self = BertholdBreakfastPuzzle;
    breakfastItem->OnStateChanged.Add(this, &Self::BreakfastIitem_OnStateChanged);
    berryItem->OnStateChanged.Add(this, &Self::BerryItem_OnStateChanged);
    spoonItem->OnStateChanged.Add(this, &Self::SpoonItem_OnStateChanged);
    puzzleStepMethods = {[this] { LoadStep1(); }};
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &Self::DataLoaded);
}

void BertholdBreakfastPuzzle::BreakfastIitem_OnStateChanged() {
    if (!IsPlaced(breakfastItem)) return;
    OnMilkPlaced();
    InventorySystem::instance->RemoveInteractable(breakfastPickup);
}

void BertholdBreakfastPuzzle::BerryItem_OnStateChanged() {
    if (IsPlaced(berryItem)) OnBerriesPlaced();
}

void BertholdBreakfastPuzzle::SpoonItem_OnStateChanged() {
    if (IsPlaced(spoonItem)) OnSpoonPlaced();
}

void BertholdBreakfastPuzzle::OnMilkPlaced() {
    milkPlaced = true;
    if (berriesPlaced) CompleteBreakfast();
}

void BertholdBreakfastPuzzle::OnBerriesPlaced() {
    berriesPlaced = true;
    if (milkPlaced) CompleteBreakfast();
}

void BertholdBreakfastPuzzle::OnSpoonPlaced() {
    EnableSpoonIfAsked();
}

// The talk's state decides, not the puzzle step. A spoon laid while the talk is not yet at 5
// leaves the drag as it is, and BugRemovedFromBreakfast or SpoonDropped switches it on later.
void BertholdBreakfastPuzzle::EnableSpoonIfAsked() const {
    if (bertholdTalkSO->CurrentStateIndex() == kFeedMeTalk) spoon->SetEnabled(true);
}

// The hotspot is away until the press is over, so that the last ingredient's release is not a tap on it as well.
void BertholdBreakfastPuzzle::CompleteBreakfast() {
    // A load with both ingredients placed comes through here again. Once the breakfast is served
    // the hotspot must stay hidden and the talk must not fall back to 4.
    if (CurrentPuzzleStep() >= kServedStep) return;
    changeCameraViewGO->Parent()->SetActive(false);
    InputProcessor::instance->onClickRelease.Add(this, &BertholdBreakfastPuzzle::EnableClick);
    bertholdTalkInteractable->SetProgression(kBugTalk);
}

void BertholdBreakfastPuzzle::EnableClick() {
    // Good for one release: if the subscription stayed, a later click would show the hotspot again
    // after Serve has hidden it.
    InputProcessor::instance->onClickRelease.RemoveAll(this);
    StartRoutine(ShowHotspotNextFrame());
}

Routine BertholdBreakfastPuzzle::ShowHotspotNextFrame() {
    co_await NextFrame();
    changeCameraViewGO->Parent()->SetActive(true);
    // CompleteBreakfast switches off the parent and Serve the hotspot itself, so both are switched
    // on here.
    changeCameraViewGO->SetActive(true);
}

void BertholdBreakfastPuzzle::BugRemovedFromBreakfast() {
    onBugRemoved.Raise();
    // Without the spoon it ends here, with the step not advanced and the hotspot left alone.
    // SpoonDropped looks for this 8 to know that the spoon is what he waits for.
    if (!IsPlaced(spoonItem)) return bertholdTalkInteractable->SetProgression(kNoSpoonTalk);
    spoon->SetEnabled(true);
    Serve();
    bertholdTalkInteractable->SetProgression(kFeedMeTalk);
    // Last, since it saves.
    SetCurrentPuzzleStep(kServedStep);
}

void BertholdBreakfastPuzzle::Serve() {
    changeCameraViewGO->SetActive(false);
    // Removing first keeps it to one subscription however often Serve runs; two would show the
    // line twice on one change of view.
    CameraManager2D::instance->onViewChanged.RemoveAll(this);
    CameraManager2D::instance->onViewChanged.Add(this, &BertholdBreakfastPuzzle::ShowFeedmeText);
}

void BertholdBreakfastPuzzle::ShowFeedmeText(Ref<Camera2DView> view) {
    if (view == bertholdFaceView) bertholdTalkInteractable->ShowText(kFeedMeLine);
}

// A spoon laid before the bug is out finds the talk at another state and changes nothing here.
void BertholdBreakfastPuzzle::SpoonDropped() {
    if (bertholdTalkSO->CurrentStateIndex() != kNoSpoonTalk) return;
    spoon->SetEnabled(true);
    bertholdTalkInteractable->SetProgression(kFeedMeTalk);
    bertholdTalkInteractable->ShowText(kFeedMeLine);
}

// Repeats what serving did to the scene, but sets neither the talk nor the step, so restoring does
// not itself save.
void BertholdBreakfastPuzzle::LoadStep1() {
    EnableSpoonIfAsked();
    onBugRemoved.Raise();
    Serve();
}

// Runs the handlers against the loaded states; one whose item is not in state 2 does nothing. With
// both ingredients placed, the berries set their flag and the milk then calls CompleteBreakfast.
void BertholdBreakfastPuzzle::DataLoaded() {
    SpoonItem_OnStateChanged();
    BerryItem_OnStateChanged();
    BreakfastIitem_OnStateChanged();
}

}  // namespace Brackwood
