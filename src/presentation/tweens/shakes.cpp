/*
 * Holds two shakes, one that jitters an object's height and one that punches its rotation around
 * an axis. The first chains short tweens, each finished one calling Jitter for the next, until it
 * is stopped or disabled. The second runs a single punch tween, looped if asked. Both keep a rest
 * value to return to, and both stop when disabled.
 */
#include "presentation/tweens/shakes.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace Brackwood {

void ShakeObject::Describe(Type<ShakeObject>& type) {
    using Self = ShakeObject;
    type.Field("target", &Self::target)
        .Field("stepDuration", &Self::stepDuration)
        .Field("maxOffset", &Self::maxOffset)
        .Field("playOnStart", &Self::playOnStart)
        .Operation("StartShake", &Self::StartShake)
        .Operation("StopShake", &Self::StopShake);
}

void ShakeObject::OnStart() {
    if (playOnStart) StartShake();
}

void ShakeObject::OnDisable() {
    StopShake();
}

void ShakeObject::StartShake() {
    const Ref<SceneObject> object = target ? target : Owner();
    // The rest height is read only when the object changes; a restart in mid-shake would otherwise
    // take a shifted height as the new rest.
    if (std::exchange(shaken, object) != object) baseY = object->LocalPosition().y;
    stopped = false;
    jitter.Kill();
    Jitter();
}

void ShakeObject::StopShake() {
    stopped = true;
    jitter.Kill();
    // Only y is put back, so movement along x and z during the shake is kept.
    if (shaken) shaken->SetLocalPosition({shaken->LocalPosition().x, baseY, shaken->LocalPosition().z});
}

void ShakeObject::Jitter() {
    if (!IsActiveAndEnabled() || stopped) return;
    // The offset is only ever subtracted: from a rest height of 2 with a maximum of 0.3, goals lie
    // between 1.7 and 2.
    jitter = Tweens::LocalMoveY(shaken, baseY - Random::Range(0.f, maxOffset), stepDuration)
                 .OnComplete(this, &ShakeObject::Jitter);
}

void TweenkitShakeRotation::Describe(Type<TweenkitShakeRotation>& type) {
    using Self = TweenkitShakeRotation;
    type.Field("target", &Self::target)
        .Field("playOnStart", &Self::playOnStart)
        .Field("untilStopped", &Self::untilStopped)
        .Field("duration", &Self::duration)
        .Field("strength", &Self::strength)
        .Field("axis", &Self::axis)
        .Field("vibrato", &Self::vibrato)
        .Field("elasticity", &Self::elasticity)
        .Field("restoreOnStop", &Self::restoreOnStop)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Restart", &Self::Restart)
        .Operation("SetStrength", &Self::SetStrength);
}

void TweenkitShakeRotation::OnCreate() {
    if (!target) target = Owner();
}

void TweenkitShakeRotation::OnStart() {
    if (playOnStart) Play();
}

void TweenkitShakeRotation::OnDisable() {
    Stop();
}

void TweenkitShakeRotation::Play() {
    if (!target) return;
    shake.Kill();
    // Has to be read before the punch starts to turn the target, since Stop returns to it.
    restRotation = target->Rotation();
    Vec3 punch{0};
    // The axis's number is used as the vector index, so its values must stay within 0 to 2, for x,
    // y and z.
    punch[static_cast<int>(axis)] = strength;
    shake = Tweens::PunchRotation(target, punch, duration, vibrato, elasticity)
                .SetLoops(untilStopped ? kEndless : 1)
                .OnComplete(this, [this] { isShaking = false; });
    isShaking = true;
}

void TweenkitShakeRotation::Stop() {
    shake.Kill();
    if (restoreOnStop && restRotation && target) target->SetRotation(*restRotation);
    isShaking = false;
}

void TweenkitShakeRotation::Restart() {
    // Stopping first lets Play record the restored rotation, if restoreOnStop is set, and not one
    // from the middle of a punch.
    Stop();
    Play();
}

void TweenkitShakeRotation::SetStrength(float degrees) {
    // Negative strengths become 0. A running tween already has its punch, so the new strength
    // needs a restart to show.
    strength = std::max(degrees, 0.f);
    if (isShaking) Restart();
}

}  // namespace Brackwood
