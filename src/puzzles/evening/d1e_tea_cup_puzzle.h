#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class AreaDragInteractable;
class InteractableBase;
class InventoryVisualiser;
class PlaceInteractable;

/// The broken cup. Its shards take the glue once they lie together as they did in the whole, wherever that is.
class D1ETeaCupPuzzle : public Component {
public:
    static void Describe(Type<D1ETeaCupPuzzle>& type);

    std::string FindFault() const override;

    /// The glue goes where the first lies.
    std::vector<Ref<AreaDragInteractable>> cupPieces;
    /// Has no effect.
    Ref<SceneObject> centre;
    /// In the world, one for each piece.
    std::vector<Vec3> targetPositions;
    Ref<PlaceInteractable> gluePlaceInteractable;
    Ref<SceneObject> glueContent;

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartedDragging(Ref<InteractableBase> interactable);
    void Stoppedragging();
    void CheckComplete();
    void MoveBack();
    void Tilt(size_t piece) const;
    void PutOnFirstPiece(const Ref<SceneObject>& object) const;

    Ref<AreaDragInteractable> currentDragInteractable;
    size_t currentDragIndex = 0;
    bool closeEnough = false;
    bool complete = false;
    Ref<InventoryVisualiser> checkingInventoryVisualiser;
    Vec3 gluePosition{0};
};

}  // namespace Brackwood
