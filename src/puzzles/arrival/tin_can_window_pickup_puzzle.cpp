/*
 * Adds one reaction to the window puzzle: a shut window is set to kHalfOpen when the watched item
 * changes to state 3 or beyond.
 */
#include "puzzles/arrival/tin_can_window_pickup_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kFedToCrow = 3;
constexpr float kShut = 0.05f;

}  // namespace

void TinCanWindowPickupPuzzle::Describe(Type<TinCanWindowPickupPuzzle>& type) {
    type.Base<WindowMirrorPuzzle>().Field("earlobe", &TinCanWindowPickupPuzzle::earlobe);
}

void TinCanWindowPickupPuzzle::OnStart() {
    WindowMirrorPuzzle::OnStart();
    if (earlobe) earlobe->OnStateChanged.Add(this, &TinCanWindowPickupPuzzle::Earlobe_OnStateChanged);
}

void TinCanWindowPickupPuzzle::Earlobe_OnStateChanged() {
    // A window at 0.05 or more is left where it is, so one that is already further open is not
    // pulled back.
    if (earlobe->CurrentStateIndex() < kFedToCrow || windowDragInteractable->GetCurrentValue() >= kShut) return;
    windowDragInteractable->SetCurrentValue(kHalfOpen);
}

}  // namespace Brackwood
