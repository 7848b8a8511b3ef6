#include "puzzles/evening/d1e_tea_cup_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"

namespace Brackwood {
namespace {

constexpr float kFitTolerance = 0.5f;
constexpr float kTiltDegreesPerUnit = 12.5f;
constexpr float kMoveBackSeconds = 0.3f;

}  // namespace

void D1ETeaCupPuzzle::Describe(Type<D1ETeaCupPuzzle>& type) {
    using Self = D1ETeaCupPuzzle;
    type.Field("cupPieces", &Self::cupPieces)
        .Field("centre", &Self::centre)
        .Field("targetPositions", &Self::targetPositions)
        .Required("gluePlaceInteractable", &Self::gluePlaceInteractable)
        .Required("glueContent", &Self::glueContent);
}

std::string D1ETeaCupPuzzle::FindFault() const {
    return !cupPieces.empty() && cupPieces.size() == targetPositions.size() ? "" : "each piece needs a target position";
}

void D1ETeaCupPuzzle::OnStart() {
    checkingInventoryVisualiser = InventorySystem::instance->visualiser;
    gluePosition = glueContent->Position();
    for (size_t piece = 0; piece < cupPieces.size(); ++piece) {
        cupPieces[piece]->StartedInteraction.Add(this, &D1ETeaCupPuzzle::StartedDragging);
        cupPieces[piece]->StoppedInteraction.Add(this, &D1ETeaCupPuzzle::Stoppedragging);
        Tilt(piece);
    }
    gluePlaceInteractable->onInteractableComplete.Add(this, &D1ETeaCupPuzzle::MoveBack);
}

void D1ETeaCupPuzzle::OnUpdate() {
    if (currentDragInteractable) Tilt(currentDragIndex);

    const bool takesGlue = closeEnough && !complete && checkingInventoryVisualiser->currentInteractable;
    gluePlaceInteractable->Owner()->SetActive(takesGlue);
    if (takesGlue) PutOnFirstPiece(gluePlaceInteractable->Owner());
}

void D1ETeaCupPuzzle::StartedDragging(Ref<InteractableBase> interactable) {
    gluePlaceInteractable->Owner()->SetActive(false);
    closeEnough = false;
    currentDragInteractable = interactable.As<AreaDragInteractable>();
    currentDragIndex = std::ranges::find(cupPieces, currentDragInteractable) - cupPieces.begin();
}

void D1ETeaCupPuzzle::Stoppedragging() {
    if (const auto piece = std::exchange(currentDragInteractable, {}))
        piece->SetGoalPosition(piece->Owner()->Position());
    CheckComplete();
}

void D1ETeaCupPuzzle::CheckComplete() {
    closeEnough = true;
    for (size_t one = 0; one < cupPieces.size(); ++one) {
        for (size_t other = 0; other < one; ++other) {
            const float apart =
                glm::distance(cupPieces[one]->Owner()->Position(), cupPieces[other]->Owner()->Position());
            const float due = glm::distance(targetPositions[one], targetPositions[other]);
            if (std::abs(apart - due) > kFitTolerance) closeEnough = false;
        }
    }
}

void D1ETeaCupPuzzle::MoveBack() {
    closeEnough = false;
    complete = true;
    PutOnFirstPiece(glueContent);
    Tweens::Move(glueContent, gluePosition, kMoveBackSeconds);
    Tweens::Rotate(glueContent, Vec3(0), kMoveBackSeconds);
}

void D1ETeaCupPuzzle::Tilt(size_t piece) const {
    const Ref<SceneObject> shard = cupPieces[piece]->Owner();
    shard->SetRotation(FromEuler({0, 0, kTiltDegreesPerUnit * (targetPositions[piece].y - shard->Position().y)}));
}

void D1ETeaCupPuzzle::PutOnFirstPiece(const Ref<SceneObject>& object) const {
    object->SetPosition(cupPieces.front()->Owner()->Position());
    object->SetRotation(cupPieces.front()->Owner()->Rotation());
}

}  // namespace Brackwood
