/*
 * Turns one carried slipper into a used one by moving its item from state 1 to state 2.
 */
#include "puzzles/berthold/berthold_slipper_puzzle.h"

#include "engine/scene/type.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kPickedUp = 1;
constexpr int kUsed = 2;

}  // namespace

void BertholdSlipperPuzzle::Describe(Type<BertholdSlipperPuzzle>& type) {
    using Self = BertholdSlipperPuzzle;
    type.Required("cabinetSlipper", &Self::cabinetSlipper)
        .Required("floorSlipper", &Self::floorSlipper)
        .Operation("SlipperPlaced", &Self::SlipperPlaced)
        .Operation("RemoveSlipperFromSave", &Self::RemoveSlipperFromSave);
}

void BertholdSlipperPuzzle::RemoveSlipperFromSave() {
    // The cabinet slipper goes first. With both carried, one call uses that one and the next the
    // floor slipper; with neither carried, nothing changes.
    for (const auto& slipper : {cabinetSlipper, floorSlipper}) {
        if (slipper->CurrentStateIndex() == kPickedUp) return slipper->SetStateIndex(kUsed);
    }
}

}  // namespace Brackwood
