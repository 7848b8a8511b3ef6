/*
 * Counts the presses of a button and, at the third, sets an item definition to a new state and
 * stops listening.
 */
#include "puzzles/evening/d1e_cat_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/button_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kPresses = 3;
constexpr int kBroughtUp = 1;

}  // namespace

void D1ECatPuzzle::Describe(Type<D1ECatPuzzle>& type) {
    using Self = D1ECatPuzzle;
    type.Required("pukeInteractable", &Self::pukeInteractable).Required("pukeItem", &Self::pukeItem);
}

void D1ECatPuzzle::OnStart() {
    pukeInteractable->StoppedInteraction.Add(this, &D1ECatPuzzle::CatPuke);
}

void D1ECatPuzzle::CatPuke() {
    // The count goes up before the test, so the first two presses return here and the third goes
    // on.
    if (++pukeCount < kPresses) return;
    pukeItem->SetStateIndex(kBroughtUp);
    pukeInteractable->StoppedInteraction.Remove(this, &D1ECatPuzzle::CatPuke);
}

}  // namespace Brackwood
