/*
 * Tilts a board along with a bar that is being turned. While the bar is in use, each update copies
 * its rotation to the board, and afterwards the board stays where it was last put.
 */
#include "puzzles/arrival/open_floor_board_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/drags/rotate_interactable.h"

namespace Brackwood {
namespace {

constexpr float kTiltPerBarDegree = -0.125f;

}  // namespace

void OpenFloorBoardPuzzle::Describe(Type<OpenFloorBoardPuzzle>& type) {
    type.Base<PuzzleBase>().Required("ironBar", &Self::ironBar).Required("boardPivot", &Self::boardPivot);
}

// Without the base's start: its outcome is an item's state, so it never completes.
void OpenFloorBoardPuzzle::OnStart() {
    ironBar->StartedInteraction.Add(this, &Self::BarStartedRotation);
    ironBar->StoppedInteraction.Add(this, &Self::BarStoppedRotation);
    ironBar->InteractableCompleted.Add(this, &Self::BarDoneRotation);
}

void OpenFloorBoardPuzzle::OnUpdate() {
    if (!checkingRotation) return;
    // Only the size of the rotation counts, so 80 degrees either way tilt the board to -10.
    boardPivot->SetLocalEulerAngles({0, 0, std::abs(ironBar->GetCurrentRotation()) * kTiltPerBarDegree});
}

void OpenFloorBoardPuzzle::BarDoneRotation() {
    checkingRotation = false;
    // Without this handler a later grab of the bar cannot start the tilting again.
    ironBar->StartedInteraction.Remove(this, &Self::BarStartedRotation);
    ironBar->InteractableCompleted.Remove(this, &Self::BarDoneRotation);
}

}  // namespace Brackwood
