/*
 * Checks that six candles are lit in list order. A completed placement reaches CheckCandle, which
 * lights both flames of that holder and compares its index with candleIndex. The right one moves
 * candleIndex on, and the sixth completes the puzzle. A wrong one puts out the whole run through
 * DimLight, whose tween ends in ResetCandle. The three lists share one index per holder, so their
 * order must agree.
 */
#include "puzzles/afternoon/d1a_chandelier_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/interactables/place_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kHolders = 6;
constexpr int kLit = 1;
constexpr float kDimSeconds = 0.5f;
constexpr float kFlameScale = 1.396f;

}  // namespace

void D1AChandelierPuzzle::Describe(Type<D1AChandelierPuzzle>& type) {
    using Self = D1AChandelierPuzzle;
    type.Field("candlePlaceInteractables", &Self::candlePlaceInteractables)
        .Field("flames", &Self::flames)
        .Field("zoomedOutFlames", &Self::zoomedOutFlames)
        .Required("chandelierState", &Self::chandelierState)
        .Bindable("onPuzzleComplete", &Self::onPuzzleComplete);
}

std::string D1AChandelierPuzzle::FindFault() const {
    const bool whole =
        candlePlaceInteractables.size() == kHolders && flames.size() == kHolders && zoomedOutFlames.size() == kHolders;
    return whole ? "" : "the chandelier has six holders, each with two flames";
}

void D1AChandelierPuzzle::OnStart() {
    for (const auto& place : candlePlaceInteractables) {
        place->onInteractableComplete.Add(this, &D1AChandelierPuzzle::CheckCandle);
    }
}

void D1AChandelierPuzzle::CheckCandle(bool /*isFinished*/, Ref<InteractableBase> interactable) {
    const auto place = std::ranges::find(candlePlaceInteractables, interactable.As<PlaceInteractable>());
    // The position in the list is the holder's number. A place outside the list would give 6, and
    // at() would throw.
    const int holder = static_cast<int>(place - candlePlaceInteractables.begin());
    flames.at(holder)->SetActive(true);
    zoomedOutFlames.at(holder)->SetActive(true);
    interactable->SetEnabled(false);

    if (holder == candleIndex) {
        if (++candleIndex == kHolders) CompletePuzzle();
        return;
    }
    // The wrong holder is not part of the run, so it is dimmed separately. With 0, 1 and 2 lit, a
    // candle in 4 dims 4, then 2, 1 and 0, and candleIndex ends at 0.
    DimLight(holder);
    while (candleIndex > 0) DimLight(--candleIndex);
}

void D1AChandelierPuzzle::DimLight(int holder) {
    // The holder stays disabled while its flame shrinks, and is enabled again when the tween
    // completes.
    Tweens::Scale(flames[holder], Vec3(0), kDimSeconds).OnComplete(this, [this, holder] { ResetCandle(holder); });
    zoomedOutFlames[holder]->SetActive(false);
}

void D1AChandelierPuzzle::ResetCandle(int holder) {
    candlePlaceInteractables[holder]->SetEnabled(true);
    // The tween left the scale at zero, which would hide the flame at its next lighting.
    flames[holder]->SetLocalScale(Vec3(kFlameScale));
    flames[holder]->SetActive(false);
}

void D1AChandelierPuzzle::CompletePuzzle() {
    chandelierState->SetStateIndex(kLit);
    onPuzzleComplete.Raise();
}

}  // namespace Brackwood
