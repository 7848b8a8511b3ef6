/*
 * Samples the pointer in world space on the press and on each update while interacting, then
 * clears the samples on release. A zero vector therefore doubles as the mark for no sample yet.
 */
#include "interaction/interactables/drag_interactable.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {

void DragInteractable::Describe(Type<DragInteractable>& type) {
    type.Base<InteractableBase>().Operation("Reset", &DragInteractable::Reset);
}

void DragInteractable::Interact(Vec2 position) {
    isBeingDragged = true;
    dragStartPosition = DetermineWorldPointerPosition();
    // An object at x = 3 pressed at x = 2.5 gets an offset of 0.5. It is set before the base call,
    // so anything that call triggers can already read it.
    dragOffset = Vec2(Owner()->Position()) - dragStartPosition;
    InteractableBase::Interact(position);
}

void DragInteractable::OnUpdate() {
    if (!IsInteracting) return;
    dragLastPosition = dragCurrentPosition;
    dragCurrentPosition = DetermineWorldPointerPosition();
}

void DragInteractable::StopInteraction(Vec2 position) {
    InteractableBase::StopInteraction(position);
    Reset();
}

Vec2 DragInteractable::DetermineWorldPointerPosition() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !InputProcessor::instance) return Vec2(0);
    if (dragCurrentPosition != Vec2(0)) dragLastPosition = dragCurrentPosition;
    // With the camera at z = -10 and the object at z = 0, the depth is 10.
    const float depth = Owner()->Position().z - camera->Owner()->Position().z;
    return camera->ScreenToWorld(InputProcessor::instance->currentFramePointerPosition, depth);
}

void DragInteractable::Reset() {
    isBeingDragged = false;
    // `dragOffset` and `dragEndPosition` keep their values.
    dragLastPosition = dragStartPosition = dragCurrentPosition = Vec2(0);
}

}  // namespace Brackwood
