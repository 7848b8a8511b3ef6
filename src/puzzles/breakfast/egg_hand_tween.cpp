/*
 * Hands over a scroll when the hand has withdrawn with an egg. One operation sets eggPlaced and
 * the other reads it, so a retreat before the egg is placed changes nothing.
 */
#include "puzzles/breakfast/egg_hand_tween.h"

#include "engine/scene/type.h"
#include "interaction/interactables/button_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {

namespace {

constexpr int kScrollReceived = 1;

}  // namespace

void EggHandTween::Describe(Type<EggHandTween>& type) {
    using Self = EggHandTween;
    type.Field("eggPlaced", &Self::eggPlaced)
        .Required("eggHandButtonInteractable", &Self::eggHandButtonInteractable)
        .Required("secretScrollItem", &Self::secretScrollItem)
        .Operation("EggPlacedInHand", &Self::EggPlacedInHand)
        .Operation("OnHandRetreatComplete", &Self::OnHandRetreatComplete);
}

void EggHandTween::OnHandRetreatComplete() {
    if (!eggPlaced) return;
    // eggPlaced is not cleared here, so another retreat sets the same two states again.
    eggHandButtonInteractable->SetEnabled(false);
    secretScrollItem->SetStateIndex(kScrollReceived);
}

}  // namespace Brackwood
