#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class AreaDragInteractable;
class InteractableBase;
class ItemDefinitionSO;

/// A picture torn in four, which is mended by dragging its scraps together.
class D1MPicturePuzzle : public Component {
public:
    static void Describe(Type<D1MPicturePuzzle>& type);

    void CheckComplete();
    void MoveBack(bool isFinished, Ref<InteractableBase> interactable);

    std::string FindFault() const override;

    /// Bottom left, bottom right, top left, top right.
    std::vector<Ref<AreaDragInteractable>> cupPieces;
    /// In the world, one for each piece.
    std::vector<Vec3> targetPositions;
    Ref<ItemDefinitionSO> painting;
    Ref<SceneObject> centre;
    /// How far the distance between two pieces may be off.
    float maxDistance = 0.12f;
    bool closeEnough = false;
    bool complete = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void StartedDragging(Ref<InteractableBase> piece);
    void Stoppedragging();
    void DataLoaded();
    void Tilt(size_t index) const;
    bool LiesRight(size_t index, size_t other) const;

    Ref<AreaDragInteractable> currentDragInteractable;
    size_t currentDragIndex = 0;
};

}  // namespace Brackwood
