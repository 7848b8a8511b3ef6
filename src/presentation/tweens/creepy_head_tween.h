#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// A head that swings from side to side, faster and faster, and then stops dead.
class CreepyHeadTween : public Component {
public:
    static void Describe(Type<CreepyHeadTween>& type);

    void StartTween();

    Ref<SceneObject> headTransform;
    float startDuration = 2;
    float durationMultiplier = 0.7f;
    float stopThreshold = 0.2f;
    float swingAngle = 10;
    bool playOnStart = false;
    Event<> onTweenComplete;

private:
    void OnStart() override;

    void Swing();

    float currentDuration = 0;
    Tween swing;
};

}  // namespace Brackwood
