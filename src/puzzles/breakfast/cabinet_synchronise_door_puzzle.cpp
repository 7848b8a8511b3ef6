/*
 * Copies the sideways position of each close-up door to its counterpart whenever an interaction
 * with the close-up door stops, so the distant doors don't move during a drag.
 */
#include "puzzles/breakfast/cabinet_synchronise_door_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/drags/displace_interactable.h"

namespace Brackwood {

namespace {

void Follow(SceneObject& farDoor, const DisplaceInteractable& closeDoor) {
    Vec3 position = farDoor.LocalPosition();
    // Only x is taken over; the far door keeps its own y and z. The value is copied unscaled
    // between local spaces, so a close door at x = 0.5 puts the far one at 0.5 under its own
    // parent.
    position.x = closeDoor.Owner()->LocalPosition().x;
    farDoor.SetLocalPosition(position);
}

}  // namespace

void CabinetSynchroniseDoorPuzzle::Describe(Type<CabinetSynchroniseDoorPuzzle>& type) {
    using Self = CabinetSynchroniseDoorPuzzle;
    type.Required("zoomedLeftDoor", &Self::zoomedLeftDoor)
        .Required("zoomedRightDoor", &Self::zoomedRightDoor)
        .Required("zoomedOutLeftDoor", &Self::zoomedOutLeftDoor)
        .Required("zoomedOutRightDoor", &Self::zoomedOutRightDoor);
}

void CabinetSynchroniseDoorPuzzle::OnStart() {
    zoomedLeftDoor->StoppedInteraction.Add(this, &CabinetSynchroniseDoorPuzzle::MoveOtherLeftDoor);
    zoomedRightDoor->StoppedInteraction.Add(this, &CabinetSynchroniseDoorPuzzle::MoveOtherRightDoor);
}

void CabinetSynchroniseDoorPuzzle::MoveOtherLeftDoor() {
    Follow(*zoomedOutLeftDoor, *zoomedLeftDoor);
}

void CabinetSynchroniseDoorPuzzle::MoveOtherRightDoor() {
    Follow(*zoomedOutRightDoor, *zoomedRightDoor);
}

}  // namespace Brackwood
