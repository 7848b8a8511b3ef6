/*
 * Makes a second window, seen from further out, follow the one that can be dragged. Every change
 * of the drag value, and every end of a drag, places it between its start and end positions.
 * Derived classes need to call this OnStart to get that behaviour.
 */
#include "puzzles/arrival/window_mirror_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"

namespace Brackwood {

void WindowMirrorPuzzle::Describe(Type<WindowMirrorPuzzle>& type) {
    using Self = WindowMirrorPuzzle;
    type.Base<PuzzleBase>()
        .Required("windowDragInteractable", &Self::windowDragInteractable)
        .Required("zoomedOutWindowTransform", &Self::zoomedOutWindowTransform)
        .Field("zoomedOutWindowStartPosition", &Self::zoomedOutWindowStartPosition)
        .Field("zoomedOutWindowEndPosition", &Self::zoomedOutWindowEndPosition);
}

void WindowMirrorPuzzle::OnStart() {
    PuzzleBase::OnStart();
    windowDragInteractable->StoppedInteraction.Add(this, &WindowMirrorPuzzle::StoppedInteractingWindow);
    windowDragInteractable->ChangedDragValue.Add(this, &WindowMirrorPuzzle::UpdatePosition);
}

void WindowMirrorPuzzle::UpdatePosition() {
    // A value of 0.5 gives the midpoint, and one outside 0 to 1 carries the window past its end
    // positions.
    const Vec3 position = LerpUnclamped(zoomedOutWindowStartPosition, zoomedOutWindowEndPosition,
                                        windowDragInteractable->GetCurrentValue());
    // An unchanged position is not written again.
    if (position != zoomedOutWindowTransform->LocalPosition()) zoomedOutWindowTransform->SetLocalPosition(position);
}

void WindowMirrorPuzzle::StoppedInteractingWindow() {
    UpdatePosition();
}

}  // namespace Brackwood
