/*
 * Declares a component that moves a swarm of objects by timed random steps, with its settings open
 * to other code.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "presentation/tweens/remembered.h"

namespace Brackwood {

/// Flies that dart about, each within a box around the place where it began.
class FlySwarmTween : public Component {
public:
    static void Describe(Type<FlySwarmTween>& type);

    void StartSwarm();
    void StopSwarm();

    std::vector<Ref<SceneObject>> flies;
    bool playOnEnable = true;
    float tickInterval = 0.03f;
    bool useLocalSpace = true;
    // Covered on each tick, so the speed depends on tickInterval too: 0.5 every 0.03 seconds is
    // roughly 17 units a second.
    float stepDistance = 0.5f;
    float rotationJitter = 5;
    float halfWidth = 2.5f;
    float halfHeight = 2.5f;
    // How far a fly is pushed back per axis on a tick that leaves it outside.
    float boundaryNudge = 0.1f;
    Vec2 scaleRange{0.7f, 1};

private:
    void OnEnable() override;
    void OnDisable() override;

    void MoveFlies();
    void MoveFly(const Ref<SceneObject>& fly);
    Vec3 PositionOf(const SceneObject& fly) const;

    Tween tick;
    Remembered<Vec3> startPositions;
};

}  // namespace Brackwood
