/*
 * Turns a hand and its fingers to random angles, again and again, around the rotations they had at
 * first. PlayWiggle starts one chain per part, in which each finished tween calls Wiggle for the
 * next. The isAnimating flag is shared by all chains, and clearing it ends each one at its next
 * call.
 */
#include "presentation/tweens/hand_finger_tween.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void HandFingerTween::Describe(Type<HandFingerTween>& type) {
    using Self = HandFingerTween;
    type.Field("fingers", &Self::fingers)
        .Field("fingerRotationRange", &Self::fingerRotationRange)
        .Field("handRotationRange", &Self::handRotationRange)
        .Field("fingerDurationRange", &Self::fingerDurationRange)
        .Field("handDurationRange", &Self::handDurationRange)
        .Field("ease", &Self::ease)
        .Field("playOnStart", &Self::playOnStart)
        .Operation("PlayWiggle", &Self::PlayWiggle)
        .Operation("StopWiggle", &Self::StopWiggle);
}

void HandFingerTween::OnStart() {
    if (playOnStart) PlayWiggle();
}

void HandFingerTween::OnDestroy() {
    StopWiggle();
}

void HandFingerTween::PlayWiggle() {
    if (std::exchange(isAnimating, true)) return;
    // With no fingers listed, the owner joins the list, so StopWiggle's kill reaches it as well.
    if (fingers.empty()) fingers.emplace_back(Owner());
    for (const auto& finger : fingers) Wiggle(finger, false);
    Wiggle(Owner(), true);
}

void HandFingerTween::StopWiggle() {
    isAnimating = false;
    for (const auto& finger : fingers) Tweens::Kill(finger);
}

void HandFingerTween::Wiggle(const Ref<SceneObject>& part, bool isHand) {
    if (!isAnimating || !part) return;
    const float seconds = Random::Range(isHand ? handDurationRange : fingerDurationRange);
    const float range = isHand ? handRotationRange : fingerRotationRange;
    // Goals are offsets from the remembered rotation, so errors don't add up: a hand with base z
    // 20 and range 5 stays between 15 and 25.
    Vec3 goal = baseRotations.FindOrAdd(part, part->LocalEulerAngles());
    goal.z += Random::Range(-range, range);
    // The part is captured by value, as the reference may be gone when the tween ends.
    Tweens::LocalRotate(part, goal, seconds).SetEase(ease).OnComplete(this, [=, this] { Wiggle(part, isHand); });
}

}  // namespace Brackwood
