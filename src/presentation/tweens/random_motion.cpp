/*
 * Holds two components that keep lists of objects in random motion, one by position and one by
 * rotation. In both, StartAll begins a chain per object, where each finished tween picks the next
 * random goal and duration. No flag ends a chain; it runs until StopAll or, for the moving kind,
 * StopSpecific kills the tween. The mover remembers each object's place, while the rotator works
 * from the current angle.
 */
#include "presentation/tweens/random_motion.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void RandomMoveMultipleTween::Describe(Type<RandomMoveMultipleTween>& type) {
    using Self = RandomMoveMultipleTween;
    type.Field("objectsToMove", &Self::objectsToMove)
        .Field("minDuration", &Self::minDuration)
        .Field("durationRange", &Self::durationRange)
        .Field("xOffset", &Self::xOffset)
        .Field("yOffset", &Self::yOffset)
        .Field("ease", &Self::ease)
        .Operation("StartAll", &Self::StartAll)
        .Operation("StopAll", &Self::StopAll)
        .Operation("StopSpecific", &Self::StopSpecific);
}

void RandomMoveMultipleTween::OnEnable() {
    StartAll();
}

void RandomMoveMultipleTween::OnDisable() {
    StopAll();
}

void RandomMoveMultipleTween::StartAll() {
    // Ends the chains already running, so that no object gets two at once.
    StopAll();
    for (const auto& object : objectsToMove) {
        if (object) Drift(object);
    }
}

void RandomMoveMultipleTween::StopAll() {
    for (const auto& object : objectsToMove) Tweens::Kill(object);
}

void RandomMoveMultipleTween::StopSpecific(Ref<SceneObject> object) {
    if (!object) return;
    // An object that has never drifted has no remembered place and stays where it is.
    if (const Vec3* place = baseLocalPos.Find(object)) object->SetLocalPosition(*place);
    Tweens::Kill(object);
}

void RandomMoveMultipleTween::Drift(const Ref<SceneObject>& object) {
    // With a minimum of 0.3 and a range of 0.6, a move takes between 0.3 and 0.9 seconds.
    const float seconds = minDuration + Random::Value() * durationRange;
    // The place is stored on the first drift and kept through later stops and starts, so objects
    // resume around the original spot and don't wander off: from x 1 with an offset of 0.3, goals
    // stay between 0.7 and 1.3.
    Vec3 goal = baseLocalPos.FindOrAdd(object, object->LocalPosition());
    goal.x += Random::Range(-xOffset, xOffset);
    goal.y += Random::Range(-yOffset, yOffset);
    Tweens::LocalMove(object, goal, seconds).SetEase(ease).OnComplete(this, [=, this] { Drift(object); });
}

void RandomRotateMultipleTween::Describe(Type<RandomRotateMultipleTween>& type) {
    using Self = RandomRotateMultipleTween;
    type.Field("objectsToRotate", &Self::objectsToRotate)
        .Field("playOnStart", &Self::playOnStart)
        .Field("minDuration", &Self::minDuration)
        .Field("durationRange", &Self::durationRange)
        .Field("minAngle", &Self::minAngle)
        .Field("maxAngle", &Self::maxAngle)
        .Field("mode", &Self::mode)
        .Field("ease", &Self::ease)
        .Operation("StartAll", &Self::StartAll)
        .Operation("StopAll", &Self::StopAll);
}

void RandomRotateMultipleTween::OnEnable() {
    if (playOnStart) StartAll();
}

void RandomRotateMultipleTween::OnDisable() {
    StopAll();
}

void RandomRotateMultipleTween::StartAll() {
    StopAll();
    for (const auto& object : objectsToRotate) {
        if (object) Rock(object);
    }
}

void RandomRotateMultipleTween::StopAll() {
    for (const auto& object : objectsToRotate) Tweens::Kill(object);
}

void RandomRotateMultipleTween::Rock(const Ref<SceneObject>& object) {
    const float seconds = minDuration + Random::Value() * durationRange;
    Vec3 goal = object->LocalEulerAngles();
    const float angle = Random::Range(minAngle, maxAngle);
    // Alternating looks at the side the object leans to now and picks the other: at z 4 with 3
    // drawn, the goal is -3, and the next one is positive. An object at exactly 0 goes to the
    // negative side. The other mode picks a side by an even chance.
    const bool clockwise = mode == Mode::Alternating ? DeltaAngle(0, goal.z) >= 0 : Random::Value() <= 0.5f;
    // Replaces z instead of adding to it, so the rocking is around zero and not around the
    // object's initial angle.
    goal.z = clockwise ? -angle : angle;
    Tweens::LocalRotate(object, goal, seconds).SetEase(ease).OnComplete(this, [=, this] { Rock(object); });
}

}  // namespace Brackwood
