/*
 * Hangs two steps on two events: the end of the talk activates the staff's tween object and ends
 * the talking, and the completed pickup hides the zoomed-out figure.
 */
#include "puzzles/night/d1n_edmund_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/talk/talk_interactable.h"

namespace Brackwood {

void D1NEdmundPuzzle::Describe(Type<D1NEdmundPuzzle>& type) {
    using Self = D1NEdmundPuzzle;
    type.Required("edmund", &Self::edmund)
        .Required("staffTween", &Self::staffTween)
        .Required("staffPickup", &Self::staffPickup)
        .Required("edmundZoomedOut", &Self::edmundZoomedOut);
}

void D1NEdmundPuzzle::OnStart() {
    edmund->TalkingDone.Add(this, &D1NEdmundPuzzle::EdmundDoneTalking);
    staffPickup->onInteractableComplete.Add(this, &D1NEdmundPuzzle::RemoveEdmund);
}

void D1NEdmundPuzzle::EdmundDoneTalking() {
    staffTween->SetActive(true);
    // The handler takes itself off, so the end of a later talk does not run this step again.
    edmund->TalkingDone.Remove(this, &D1NEdmundPuzzle::EdmundDoneTalking);
    edmund->SetTalking(false);
}

void D1NEdmundPuzzle::RemoveEdmund() {
    edmundZoomedOut->SetActive(false);
}

}  // namespace Brackwood
