#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "presentation/tweens/remembered.h"

namespace Brackwood {

/// A hand that sways while its fingers wiggle.
class HandFingerTween : public Component {
public:
    static void Describe(Type<HandFingerTween>& type);

    void PlayWiggle();
    /// The fingers stop at once, and the hand at the end of its sway.
    void StopWiggle();

    std::vector<Ref<SceneObject>> fingers;
    float fingerRotationRange = 10;
    float handRotationRange = 5;
    Vec2 fingerDurationRange{0.1f, 0.2f};
    Vec2 handDurationRange{0.2f, 0.4f};
    Ease ease = Ease::Linear;
    bool playOnStart = true;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Wiggle(const Ref<SceneObject>& part, bool isHand);

    bool isAnimating = false;
    Remembered<Vec3> baseRotations;
};

}  // namespace Brackwood
