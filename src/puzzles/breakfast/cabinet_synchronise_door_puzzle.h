#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class DisplaceInteractable;

/// Makes the cabinet's doors in the room stand as the player left them in the close view.
class CabinetSynchroniseDoorPuzzle : public Component {
public:
    static void Describe(Type<CabinetSynchroniseDoorPuzzle>& type);

    Ref<DisplaceInteractable> zoomedLeftDoor;
    Ref<DisplaceInteractable> zoomedRightDoor;
    Ref<SceneObject> zoomedOutLeftDoor;
    Ref<SceneObject> zoomedOutRightDoor;

private:
    void OnStart() override;
    void MoveOtherLeftDoor();
    void MoveOtherRightDoor();
};

}  // namespace Brackwood
