/*
 * Swaps two door buttons so that one shows the door open and the other shut. Ending a press on the
 * closed door calls SetOpen(true); ending one on the open door, or a change of view, calls
 * SetOpen(false). No open flag is kept, since the doors' components hold the state. OnStart adds
 * the listeners without calling SetOpen, so the scene must start with matching doors.
 */
#include "puzzles/arrival/carriage_zoomed_tin_puzzle.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/pick_up_2d_interactable.h"

namespace Brackwood {
namespace {

void ShowDoor(const ButtonInteractable& door, bool shown) {
    // Sprite and collider change together, so a hidden door does not catch presses. The object
    // itself stays active.
    door.GetComponent<SpriteRenderer>()->SetEnabled(shown);
    door.GetComponent<BoxCollider>()->SetEnabled(shown);
}

}  // namespace

void CarriageZoomedTinPuzzle::Describe(Type<CarriageZoomedTinPuzzle>& type) {
    using Self = CarriageZoomedTinPuzzle;
    type.Base<PuzzleBase>()
        .Required("openDoor", &Self::openDoor)
        .Required("closedDoor", &Self::closedDoor)
        .Required("tinPickup", &Self::tinPickup);
}

void CarriageZoomedTinPuzzle::OnStart() {
    PuzzleBase::OnStart();
    closedDoor->StoppedInteraction.Add(this, &CarriageZoomedTinPuzzle::ClickedDoorOpen);
    openDoor->StoppedInteraction.Add(this, &CarriageZoomedTinPuzzle::ClickedDoorClosed);
    CameraManager2D::instance->onViewChanged.Add(this, &CarriageZoomedTinPuzzle::ResetView);
}

void CarriageZoomedTinPuzzle::SetOpen(bool open) const {
    ShowDoor(*closedDoor, !open);
    ShowDoor(*openDoor, open);
    // Keeps the tin from being picked up through the shut door.
    tinPickup->SetEnabled(open);
}

}  // namespace Brackwood
