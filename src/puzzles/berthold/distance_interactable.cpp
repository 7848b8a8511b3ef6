/*
 * Measures on request which objects lie within a threshold of its owner and keeps the answer until
 * the next check.
 */
#include "puzzles/berthold/distance_interactable.h"

#include "engine/scene/type.h"

namespace Brackwood {

void DistanceInteractable::Describe(Type<DistanceInteractable>& type) {
    using Self = DistanceInteractable;
    type.Field("targetToCheck", &Self::targetToCheck)
        .Field("solutionTarget", &Self::solutionTarget)
        .Field("distanceThreshold", &Self::distanceThreshold)
        .Operation("CheckDistance", &Self::CheckDistance);
}

void DistanceInteractable::OnStart() {
    // Gives GetIsInRange a true answer before anything has moved.
    CheckDistance();
}

void DistanceInteractable::CheckDistance() {
    // Cleared at each check, so an empty list or one with only hidden objects gives false.
    inRange = false;
    for (const auto& target : targetToCheck) {
        if (!target || !target->IsActiveInHierarchy()) continue;
        if (IsNear(target)) inRange = true;
        if (solutionTarget && IsNear(solutionTarget)) solutionTargetReached = true;
    }
}

bool DistanceInteractable::IsNear(const Ref<SceneObject>& object) const {
    // An object exactly at the threshold counts as near.
    return glm::distance(object->Position(), Owner()->Position()) <= distanceThreshold;
}

}  // namespace Brackwood
