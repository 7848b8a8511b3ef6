#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class AreaDragInteractable;
class InteractableBase;

/// The base of the puzzles in which something broken is dragged together again. A piece stays where it is let go, and
/// tilts by how far it lies below its place.
class PiecesPuzzle : public Component {
public:
    static void Describe(Type<PiecesPuzzle>& type);

    std::string FindFault() const override;

    std::vector<Ref<AreaDragInteractable>> cupPieces;
    /// In the world, one for each piece.
    std::vector<Vec3> targetPositions;

    /// The pieces fitted when the last one was let go.
    bool closeEnough = false;
    bool complete = false;

protected:
    /// `restingTilt` is the angle of a piece that lies at its target's height.
    explicit PiecesPuzzle(float restingTilt) : restingTilt(restingTilt) {}

    void OnStart() override;
    void OnUpdate() override;

    virtual void StartedDragging(Ref<InteractableBase> piece);
    /// Runs when a piece is let go.
    virtual void CheckComplete() = 0;
    /// Whether every two pieces are as far apart as their targets, wherever the whole lies.
    bool PiecesFit(float tolerance) const;
    Vec3 PlaceOf(size_t index) const;
    void Tilt(size_t index) const;

private:
    void Stoppedragging();

    float restingTilt;
    Ref<AreaDragInteractable> currentDragInteractable;
    size_t currentDragIndex = 0;
};

}  // namespace Brackwood
