/*
 * Moves a group of objects in small random steps on an endless timer, keeping each near the place
 * it had when the swarm started. StartSwarm records those places and starts the timer, whose loops
 * call MoveFlies. Each fly's own z rotation serves as its heading, so the direction carries over
 * from one tick to the next without extra state.
 */
#include "presentation/tweens/fly_swarm_tween.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

// Zero or negative intervals are raised to this, so the endless loop always has some length.
constexpr float kShortestTick = 0.01f;

/// 1 above the range, -1 below it and 0 within.
float SideOutside(float offset, float halfRange) {
    // An offset exactly on the edge counts as within.
    if (offset > halfRange) return 1;
    return offset < -halfRange ? -1 : 0;
}

}  // namespace

void FlySwarmTween::Describe(Type<FlySwarmTween>& type) {
    using Self = FlySwarmTween;
    type.Field("flies", &Self::flies)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("tickInterval", &Self::tickInterval)
        .Field("useLocalSpace", &Self::useLocalSpace)
        .Field("stepDistance", &Self::stepDistance)
        .Field("rotationJitter", &Self::rotationJitter)
        .Field("halfWidth", &Self::halfWidth)
        .Field("halfHeight", &Self::halfHeight)
        .Field("boundaryNudge", &Self::boundaryNudge)
        .Field("scaleRange", &Self::scaleRange)
        .Operation("StartSwarm", &Self::StartSwarm)
        .Operation("StopSwarm", &Self::StopSwarm);
}

void FlySwarmTween::OnEnable() {
    if (playOnEnable) StartSwarm();
}

void FlySwarmTween::OnDisable() {
    StopSwarm();
}

void FlySwarmTween::StartSwarm() {
    StopSwarm();
    // A restart centres the boxes on where the flies are now, not on where they first began.
    startPositions.Clear();
    for (const auto& fly : flies) {
        if (fly) startPositions.FindOrAdd(fly, PositionOf(*fly));
    }
    tick = Sequence(this)
               .AppendInterval(std::max(tickInterval, kShortestTick))
               .SetLoops(kEndless)
               .OnLoop(this, &FlySwarmTween::MoveFlies);
}

void FlySwarmTween::StopSwarm() {
    tick.Kill();
}

void FlySwarmTween::MoveFlies() {
    for (const auto& fly : flies) {
        if (fly) MoveFly(fly);
    }
}

void FlySwarmTween::MoveFly(const Ref<SceneObject>& fly) {
    Vec3 angles = useLocalSpace ? fly->LocalEulerAngles() : fly->EulerAngles();
    angles.z += Random::Range(-rotationJitter, rotationJitter);
    const float heading = glm::radians(angles.z);
    Vec3 position = PositionOf(*fly) + stepDistance * Vec3(std::cos(heading), std::sin(heading), 0);
    // One random value is used for both x and y, so the fly keeps its proportions; z is left
    // alone.
    fly->SetLocalScale({Vec2(Random::Range(scaleRange)), fly->LocalScale().z});

    // A fly added to the list while the swarm runs has no start yet, so its place before this step
    // becomes the centre of its box.
    const Vec3 strayed = position - startPositions.FindOrAdd(fly, PositionOf(*fly));
    const Vec3 outside(SideOutside(strayed.x, halfWidth), SideOutside(strayed.y, halfHeight), 0);
    // The nudge has a fixed size and need not bring the fly inside at once: with a half width of
    // 2.5 and a nudge of 0.1, an offset of 2.9 becomes 2.8. The fresh heading below may then lead
    // it back or further out.
    position -= outside * boundaryNudge;
    if (outside != Vec3(0)) angles.z = Random::Range(0.f, 360.f);

    useLocalSpace ? fly->SetLocalEulerAngles(angles) : fly->SetEulerAngles(angles);
    useLocalSpace ? fly->SetLocalPosition(position) : fly->SetPosition(position);
}

Vec3 FlySwarmTween::PositionOf(const SceneObject& fly) const {
    return useLocalSpace ? fly.LocalPosition() : fly.Position();
}

}  // namespace Brackwood
