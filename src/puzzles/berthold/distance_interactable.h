#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

/// Tells whether any of some objects lies near its own, as a berry lies on a hole.
class DistanceInteractable : public Component {
public:
    static void Describe(Type<DistanceInteractable>& type);

    void CheckDistance();
    /// As of the last check.
    bool GetIsInRange() const { return inRange; }

    /// Hidden ones do not count.
    std::vector<Ref<SceneObject>> targetToCheck;
    Ref<SceneObject> solutionTarget;
    float distanceThreshold = 1;
    /// Stays set once `solutionTarget` has been found near.
    bool solutionTargetReached = false;

private:
    void OnStart() override;
    bool IsNear(const Ref<SceneObject>& object) const;

    bool inRange = false;
};

}  // namespace Brackwood
