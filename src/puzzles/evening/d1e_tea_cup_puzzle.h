#pragma once

#include "puzzles/pieces_puzzle.h"

namespace Brackwood {

class InventoryVisualiser;
class PlaceInteractable;

/// The broken cup. Its shards take the glue once they lie together as they did in the whole, wherever that is.
///
/// The glue goes where the first of them lies.
class D1ETeaCupPuzzle : public PiecesPuzzle {
public:
    static void Describe(Type<D1ETeaCupPuzzle>& type);

    D1ETeaCupPuzzle() : PiecesPuzzle(/*restingTilt=*/0) {}

    /// Has no effect.
    Ref<SceneObject> centre;
    Ref<PlaceInteractable> gluePlaceInteractable;
    Ref<SceneObject> glueContent;
    /// For the views that show the shards from afar: when they come to fit, and when a fitted one is taken up again.
    Event<> onFitted;
    Event<> onParted;

private:
    void OnStart() override;
    void OnUpdate() override;
    void StartedDragging(Ref<InteractableBase> interactable) override;
    void CheckComplete() override;

    void MoveBack();
    void PutOnFirstPiece(const Ref<SceneObject>& object) const;

    Ref<InventoryVisualiser> checkingInventoryVisualiser;
    Vec3 gluePosition{0};
};

}  // namespace Brackwood
