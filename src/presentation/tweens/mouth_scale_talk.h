#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class RandomMouthTalk;

/// Stretches a mouth for as long as its owner talks.
class MouthScaleTalk : public Component {
public:
    static void Describe(Type<MouthScaleTalk>& type);

    void StartTalk();
    void StopTalk();

    /// The one on its own object when empty.
    Ref<RandomMouthTalk> talkSource;
    /// Its own object when empty.
    Ref<SceneObject> objectToScale;
    float scaleYMultiplier = 1.1f;
    float duration = 0.12f;
    Ease ease = Ease::InOutSine;
    /// The mouth is shown only while it talks.
    bool disableMouthAfterTalk = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween scaleTween;
    Vec3 originalScale{1};
    bool isTalking = false;
};

}  // namespace Brackwood
