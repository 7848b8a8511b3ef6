#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Bobs and tilts a mouth while its character talks.
class RandomMouthTalk : public Component {
public:
    static void Describe(Type<RandomMouthTalk>& type);

    void StartTalking();
    void StopTalking();
    /// In real seconds.
    void StartTalkingFor(float duration);
    void StartTalkingForTwoSeconds() { StartTalkingFor(2); }
    bool IsTalking() const { return isTalking; }

    /// Left empty, it is this object.
    Ref<SceneObject> mouth;
    float moveAmount = 0.02f;
    float rotationAmount = 4;
    /// Opens upwards.
    bool reverse = false;
    bool playOnStart = false;

    Event<> TalkStarted;
    Event<> TalkStopped;
    Event<> onTalkStarted;
    Event<> onTalkStopped;

private:
    void OnCreate() override;
    void OnStart() override;

    void Initialize();
    void Step();
    Tween MoveMouth(float height, float angle, float seconds);

    float restY = 0;
    float restRot = 0;
    bool isTalking = false;
    bool initialized = false;
    Tween currentTween;
    Tween tiltTween;
};

}  // namespace Brackwood
