/*
 * Follows the piece being dragged and tilts it each frame by its height. The start of a drag
 * records the piece; its end leaves the piece where it lies and calls the derived class's
 * CheckComplete, which can ask PiecesFit. An override of OnStart or OnUpdate must call the version
 * here, or the drag events or the tilting are lost.
 */
#include "puzzles/pieces_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/drags/drag_mechanics.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {
namespace {

constexpr float kTiltPerUnitBelow = 12.5f;

}  // namespace

void PiecesPuzzle::Describe(Type<PiecesPuzzle>& type) {
    using Self = PiecesPuzzle;
    type.Required("cupPieces", &Self::cupPieces).Required("targetPositions", &Self::targetPositions);
}

// The targets are looked up by a piece's index, so the two lists must be equally long.
std::string PiecesPuzzle::FindFault() const {
    return !cupPieces.empty() && cupPieces.size() == targetPositions.size() ? "" : "each piece needs a target position";
}

void PiecesPuzzle::OnStart() {
    for (size_t index = 0; index < cupPieces.size(); ++index) {
        cupPieces[index]->StartedInteraction.Add(this, &PiecesPuzzle::StartedDragging);
        cupPieces[index]->StoppedInteraction.Add(this, &PiecesPuzzle::Stoppedragging);
        Tilt(index);
    }
}

void PiecesPuzzle::OnUpdate() {
    if (currentDragInteractable) Tilt(currentDragIndex);
}

void PiecesPuzzle::StartedDragging(Ref<InteractableBase> piece) {
    // A derived class that needs the old value has to read it before calling this.
    closeEnough = false;
    currentDragInteractable = piece.As<AreaDragInteractable>();
    currentDragIndex = std::ranges::find(cupPieces, currentDragInteractable) - cupPieces.begin();
    // The piece taken up lies on top, so that none is lost under another.
    LiftAbove(*piece, {cupPieces.begin(), cupPieces.end()});
}

void PiecesPuzzle::Stoppedragging() {
    if (!currentDragInteractable) return;
    currentDragInteractable->goalPosition = PlaceOf(currentDragIndex);
    // Cleared before CheckComplete, so a derived class finds the drag already over, and OnUpdate
    // stops tilting.
    currentDragInteractable = {};
    CheckComplete();
}

// Compares each pair once. With targets 2 apart and a tolerance of 0.5, pieces 2.4 apart pass and
// pieces 2.6 apart fail. A single piece has no pair and fits.
bool PiecesPuzzle::PiecesFit(float tolerance) const {
    for (size_t index = 0; index < cupPieces.size(); ++index) {
        for (size_t other = 0; other < index; ++other) {
            const float wanted = glm::distance(targetPositions[index], targetPositions[other]);
            if (std::abs(glm::distance(PlaceOf(index), PlaceOf(other)) - wanted) > tolerance) return false;
        }
    }
    return true;
}

Vec3 PiecesPuzzle::PlaceOf(size_t index) const {
    return cupPieces[index]->Owner()->Position();
}

void PiecesPuzzle::Tilt(size_t index) const {
    // A piece 2 units below its target turns by 2 * 12.5 = 25 degrees on top of restingTilt; one
    // above it turns the other way.
    const float below = targetPositions[index].y - PlaceOf(index).y;
    cupPieces[index]->Owner()->SetLocalEulerAngles({0, 0, below * kTiltPerUnitBelow + restingTilt});
}

}  // namespace Brackwood
