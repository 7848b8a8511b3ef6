/*
 * Opens the candle box when its sliders match a fixed code. OnStart hooks CheckSolution to the end
 * of each slider's interaction, and CheckSolution compares the sliders with kCode in list order.
 * The outcome lives in the state of candleBox, so there is no solved flag here.
 */
#include "puzzles/afternoon/d1a_candle_lockbox_puzzle.h"

#include <algorithm>
#include <array>

#include "engine/scene/type.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr std::array kCode{1, 2, 4};
constexpr int kShut = 0;
constexpr int kOpen = 1;

}  // namespace

void D1ACandleLockboxPuzzle::Describe(Type<D1ACandleLockboxPuzzle>& type) {
    using Self = D1ACandleLockboxPuzzle;
    type.Field("numberDragInteractables", &Self::numberDragInteractables).Required("candleBox", &Self::candleBox);
}

std::string D1ACandleLockboxPuzzle::FindFault() const {
    return numberDragInteractables.size() == kCode.size() ? "" : "the candle box has three sliders";
}

void D1ACandleLockboxPuzzle::OnStart() {
    for (const auto& slider : numberDragInteractables) {
        slider->StoppedInteraction.Add(this, &D1ACandleLockboxPuzzle::CheckSolution);
    }
}

void D1ACandleLockboxPuzzle::CheckSolution() {
    const auto shows = [](const auto& slider, int digit) { return slider->GetCurrentIndex() == digit; };
    // One kCode entry is read per slider, so the count that FindFault checks matters: a fourth
    // slider would read past the array. Indices 1, 2, 4 pass; 1, 2, 3 fail at the last.
    if (!std::equal(numberDragInteractables.begin(), numberDragInteractables.end(), kCode.begin(), shows)) return;
    // A box that has already left the shut state keeps its state.
    if (candleBox->CurrentStateIndex() == kShut) candleBox->SetStateIndex(kOpen);
}

}  // namespace Brackwood
