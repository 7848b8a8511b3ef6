#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Makes an object tremble just below its place.
class ShakeObject : public Component {
public:
    static void Describe(Type<ShakeObject>& type);

    void StartShake();
    void StopShake();

    /// Its own object when empty.
    Ref<SceneObject> target;
    float stepDuration = 0.01f;
    float maxOffset = 0.02f;
    bool playOnStart = false;

private:
    void OnStart() override;
    void OnDisable() override;

    void Jitter();

    /// The object that `baseY` belongs to.
    Ref<SceneObject> shaken;
    float baseY = 0;
    bool stopped = false;
    Tween jitter;
};

/// Knocks an object round one axis and lets it swing to rest.
class TweenkitShakeRotation : public Component {
public:
    enum class Axis { X, Y, Z };
    friend constexpr const char* EnumNames(Axis) { return "X Y Z"; }

    static void Describe(Type<TweenkitShakeRotation>& type);

    void Play();
    void Stop();
    void Restart();
    void SetStrength(float degrees);

    /// Its own object when empty.
    Ref<SceneObject> target;
    bool playOnStart = true;
    bool untilStopped = false;
    float duration = 1;
    float strength = 90;
    Axis axis = Axis::Z;
    int vibrato = 10;
    float elasticity = 1;
    bool restoreOnStop = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Tween shake;
    std::optional<Quat> restRotation;
    bool isShaking = false;
};

}  // namespace Brackwood
