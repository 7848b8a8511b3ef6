#pragma once

#include <string>

#include "puzzles/pieces_puzzle.h"

namespace Brackwood {

class ItemDefinitionSO;

/// A picture torn in four, which is mended by dragging its scraps together.
///
/// The pieces are listed bottom left, bottom right, top left, top right.
class D1MPicturePuzzle : public PiecesPuzzle {
public:
    static void Describe(Type<D1MPicturePuzzle>& type);

    D1MPicturePuzzle();

    void CheckComplete() override;
    void MoveBack(bool isFinished, Ref<InteractableBase> interactable);
    std::string FindFault() const override;

    Ref<ItemDefinitionSO> painting;
    Ref<SceneObject> centre;
    /// How far the distance between two pieces may be off.
    float maxDistance = 0.12f;

private:
    void OnStart() override;

    void DataLoaded();
    bool LiesInItsCorner(size_t index) const;
};

}  // namespace Brackwood
