/*
 * Turns the pointer's travel into a value along a rail. AddTravel moves the target lerpValue, and
 * CatchUpStep answers how far currentValue should move after it in this frame; the subclass adds
 * that step and places the object.
 */
#include "interaction/interactables/drags/rail_drag.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace Brackwood {

void RailDrag::Describe(Type<RailDrag>& type) {
    using Self = RailDrag;
    type.Base<DragInteractable>()
        .Field("currentDisplacement", &Self::currentDisplacement)
        .Field("minimalDisplacement", &Self::minimalDisplacement)
        .Field("maximumDisplacement", &Self::maximumDisplacement)
        .Field("moveDirection", &Self::moveDirection)
        .Field("openSpeed", &Self::openSpeed);
}

void RailDrag::OnStart() {
    DragInteractable::OnStart();
    // Both start equal, so nothing glides when the scene opens.
    lerpValue = currentValue = GetRail().ValueOf(currentDisplacement);
}

void RailDrag::Interact(Vec2 position) {
    if (IsFinished) return;
    DragInteractable::Interact(position);
    currentDisplacement = Owner()->LocalPosition();
}

void RailDrag::AddTravel(float least, float most) {
    // With an openSpeed of 2 and the direction (1, 0), a quarter of the screen's width adds 0.5.
    lerpValue = std::clamp(lerpValue + openSpeed * glm::dot(PointerTravel(), moveDirection), least, most);
}

float RailDrag::CatchUpStep() const {
    return (lerpValue - currentValue) * Time::Delta() * kCatchUpRate;
}

}  // namespace Brackwood
