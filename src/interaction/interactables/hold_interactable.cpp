/*
 * Watches the global press and release, and while the finger is down casts a ray at the pointer to
 * see whether this object is under it. Changes of that answer raise the started and stopped
 * events. A press on the object itself goes through `Interact`, which marks the hover without
 * waiting for a ray.
 */
#include "interaction/interactables/hold_interactable.h"

#include "engine/scene/type.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {

void HoldInteractable::Describe(Type<HoldInteractable>& type) {
    using Self = HoldInteractable;
    type.Base<InteractableBase>()
        .Bindable("StartedHolding", &Self::StartedHolding)
        .Bindable("StoppedHolding", &Self::StoppedHolding);
}

void HoldInteractable::OnStart() {
    InteractableBase::OnStart();
    InputProcessor::instance->onProcessClick.Add(this, &HoldInteractable::HoldingDown);
    InputProcessor::instance->onClickRelease.Add(this, &HoldInteractable::Released);
}

void HoldInteractable::OnUpdate() {
    if (!isHolding) return;
    const Vec2 pointer = InputProcessor::instance->currentFramePointerPosition;
    const bool isHovered = CameraRaycast::instance->CheckInteractable(pointer) == this;
    // Only a change goes further, so a resting finger does not raise the event in every frame.
    if (isHovered == isCurrentlyHovered) return;
    isCurrentlyHovered = isHovered;
    (isHovered ? StartedHolding : StoppedHolding).Raise(this);
}

void HoldInteractable::Interact(Vec2 position) {
    InteractableBase::Interact(position);
    // Set before the event, so the next `OnUpdate` does not report the same arrival again.
    isCurrentlyHovered = true;
    StartedHolding.Raise(this);
}

void HoldInteractable::StopInteraction(Vec2 position) {
    InteractableBase::StopInteraction(position);
    isCurrentlyHovered = false;
}

void HoldInteractable::HoldingDown() {
    isHolding = true;
}

// A finger that slid here from elsewhere brings no StopInteraction to clear the hover.
void HoldInteractable::Released() {
    isHolding = false;
    // The flag is tested before it is cleared; a finger that had already slid off was reported by
    // `OnUpdate`.
    if (isCurrentlyHovered) StoppedHolding.Raise(this);
    isCurrentlyHovered = false;
}

}  // namespace Brackwood
