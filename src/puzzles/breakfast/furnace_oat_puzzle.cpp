/*
 * Gathers flags from the things placed on the stove and, once fire, oats, milk and sugar are all
 * there, moves the two pot items to their cooked states after a short wait. The handler of each of
 * these four sets its flag and asks CheckComplete, so any order works. After a load the same
 * handlers are called from the items' states, so playing and loading share one path.
 */
#include "puzzles/breakfast/furnace_oat_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/place_interactable.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

// The ingredients and the fire are compared with these two for equality, so an item in a later
// state does not count.
constexpr int kPlaced = 2;
constexpr int kLit = 2;
constexpr int kPorridgeReady = 1;
constexpr int kPotCooked = 3;
constexpr float kCookingSeconds = 1;

}  // namespace

void FurnaceOatPuzzle::Describe(Type<FurnaceOatPuzzle>& type) {
    using Self = FurnaceOatPuzzle;
    type.Base<PuzzleBase>()
        .Required("woodPlace", &Self::woodPlace)
        .Required("matchPlace", &Self::matchPlace)
        .Required("potPlace", &Self::potPlace)
        .Required("oatPlace", &Self::oatPlace)
        .Required("milkPlace", &Self::milkPlace)
        .Required("sugarPlace", &Self::sugarPlace)
        .Required("pickUpDonePot", &Self::pickUpDonePot)
        .Required("preparedPot", &Self::preparedPot)
        .Required("oatItem", &Self::oatItem)
        .Required("fireItem", &Self::fireItem)
        .Required("milkItem", &Self::milkItem)
        .Required("sugarItem", &Self::sugarItem)
        .Field("smokeObject", &Self::smokeObject)
        .Operation("SetCompleteWithDelay", &Self::SetCompleteWithDelay);
}

void FurnaceOatPuzzle::OnStart() {
    using Self = FurnaceOatPuzzle;
    PuzzleBase::OnStart();
    // Wood and pot only set flags, which CheckComplete does not ask for.
    woodPlace->InteractableCompleted.Add(this, &Self::WoodPlaced);
    matchPlace->InteractableCompleted.Add(this, &Self::MatchPlaced);
    potPlace->InteractableCompleted.Add(this, &Self::PotPlaced);
    oatPlace->InteractableCompleted.Add(this, &Self::OatPlaced);
    milkPlace->InteractableCompleted.Add(this, &Self::MilkPlaced);
    sugarPlace->InteractableCompleted.Add(this, &Self::SugarPlaced);
    Serializer::instance->onDataLoaded.Add(this, &Self::DataLoaded);
}

void FurnaceOatPuzzle::MatchPlaced() {
    woodIsOnFire = true;
    CheckComplete();
}

void FurnaceOatPuzzle::OatPlaced() {
    oatPlaced = true;
    CheckComplete();
}

void FurnaceOatPuzzle::MilkPlaced() {
    milkPlaced = true;
    CheckComplete();
}

void FurnaceOatPuzzle::SugarPlaced() {
    sugarPlaced = true;
    CheckComplete();
}

void FurnaceOatPuzzle::CheckComplete() {
    // done is set before the cooking starts, so a handler that runs again, after a load for
    // instance, does not start a second one.
    if (done || !woodIsOnFire || !oatPlaced || !milkPlaced || !sugarPlaced) return;
    done = true;
    SetCompleteWithDelay();
}

// Called directly as an operation, this skips the flags and done, and only the test in Cook still
// applies.
void FurnaceOatPuzzle::SetCompleteWithDelay() {
    StartRoutine(Cook());
}

Routine FurnaceOatPuzzle::Cook() {
    co_await Seconds(kCookingSeconds);
    // Tested after the wait, so that it sees the state as it is now. A pot already at 1 or beyond
    // is left alone; without this, one at 2 would be set back to 1.
    if (pickUpDonePot->CurrentStateIndex() >= kPorridgeReady) co_return;
    pickUpDonePot->SetStateIndex(kPorridgeReady);
    preparedPot->SetStateIndex(kPotCooked);
}

// When all four are in place, the first three calls only set their flags and the fire's call
// completes the set.
void FurnaceOatPuzzle::DataLoaded() {
    if (sugarItem->CurrentStateIndex() == kPlaced) SugarPlaced();
    if (milkItem->CurrentStateIndex() == kPlaced) MilkPlaced();
    if (oatItem->CurrentStateIndex() == kPlaced) OatPlaced();
    if (fireItem->CurrentStateIndex() == kLit) MatchPlaced();
}

}  // namespace Brackwood
