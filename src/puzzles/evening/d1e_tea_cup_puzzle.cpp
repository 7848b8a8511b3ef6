/*
 * Adds a gluing step to the dragged pieces. Once a drag ends with the pieces fitting, the glue's
 * place lies on the first piece for as long as the inventory visualiser has a current
 * interactable. Filling that place completes the puzzle and sends the glue content back to where
 * it started.
 */
#include "puzzles/evening/d1e_tea_cup_puzzle.h"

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
constexpr float kMoveBackSeconds = 0.3f;

}  // namespace

void D1ETeaCupPuzzle::Describe(Type<D1ETeaCupPuzzle>& type) {
    using Self = D1ETeaCupPuzzle;
    type.Base<PiecesPuzzle>()
        .Field("centre", &Self::centre)
        .Required("gluePlaceInteractable", &Self::gluePlaceInteractable)
        .Required("glueContent", &Self::glueContent)
        .Bindable("onFitted", &Self::onFitted)
        .Bindable("onParted", &Self::onParted);
}

void D1ETeaCupPuzzle::OnStart() {
    checkingInventoryVisualiser = InventorySystem::instance->visualiser;
    // Read before MoveBack moves the object, as this is where its tween ends.
    gluePosition = glueContent->Position();
    PiecesPuzzle::OnStart();
    gluePlaceInteractable->onInteractableComplete.Add(this, &D1ETeaCupPuzzle::MoveBack);
}

void D1ETeaCupPuzzle::OnUpdate() {
    PiecesPuzzle::OnUpdate();

    const bool takesGlue = closeEnough && !complete && checkingInventoryVisualiser->currentInteractable;
    gluePlaceInteractable->Owner()->SetActive(takesGlue);
    if (takesGlue) PutOnFirstPiece(gluePlaceInteractable->Owner());
}

void D1ETeaCupPuzzle::StartedDragging(Ref<InteractableBase> interactable) {
    gluePlaceInteractable->Owner()->SetActive(false);
    // Must come before the base call, which clears closeEnough; after it the event would never be
    // raised.
    if (closeEnough) onParted.Raise();
    PiecesPuzzle::StartedDragging(interactable);
}

void D1ETeaCupPuzzle::CheckComplete() {
    // The distance between two pieces may be off by up to 0.5 either way.
    closeEnough = PiecesFit(kFitTolerance);
    if (closeEnough) onFitted.Raise();
}

void D1ETeaCupPuzzle::MoveBack() {
    closeEnough = false;
    // Keeps OnUpdate from offering the place again, even if a later drag makes the pieces fit once
    // more.
    complete = true;
    PutOnFirstPiece(glueContent);
    Tweens::Move(glueContent, gluePosition, kMoveBackSeconds);
    Tweens::Rotate(glueContent, Vec3(0), kMoveBackSeconds);
}

void D1ETeaCupPuzzle::PutOnFirstPiece(const Ref<SceneObject>& object) const {
    // Needs at least one piece, which the base's FindFault asks for.
    object->SetPosition(cupPieces.front()->Owner()->Position());
    object->SetRotation(cupPieces.front()->Owner()->Rotation());
}

}  // namespace Brackwood
