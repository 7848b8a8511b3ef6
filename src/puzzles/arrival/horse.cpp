/*
 * Animates a chewing mouth and a blinking eye, which work independently of each other. Chewing
 * drives itself: each step starts a tween on the mouth whose completion calls the next step, until
 * the cycle count is reached. The eye shows its closed sprites for a while and then puts back the
 * ones it read at start.
 */
#include "puzzles/arrival/horse.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

/// An angle loses a little on its way through a quaternion.
constexpr float kSameAngle = 0.01f;

// An empty part counts as standing at 0, so callers need no test of their own.
float AngleOf(const Ref<SceneObject>& part) {
    return part ? part->LocalEulerAngles().z : 0;
}

}  // namespace

void HorseMouthChew::Describe(Type<HorseMouthChew>& type) {
    using Self = HorseMouthChew;
    type.Field("mouth", &Self::mouth)
        .Field("mouthInner", &Self::mouthInner)
        .Field("carrot", &Self::carrot)
        .Field("chewCycles", &Self::chewCycles)
        .Field("speedRange", &Self::speedRange)
        .Field("mouthOpenRange", &Self::mouthOpenRange)
        .Field("mouthInnerOpenRange", &Self::mouthInnerOpenRange)
        .Field("carrotWiggleRange", &Self::carrotWiggleRange)
        .Field("chewEase", &Self::chewEase)
        .Field("playOnStart", &Self::playOnStart)
        .Field("carronTween", &Self::carronTween)
        .Operation("StartChewing", &Self::StartChewing);
}

void HorseMouthChew::OnStart() {
    // The rest angles must be read before the chewing may start below, since every closing step
    // returns to them.
    mouthRest = AngleOf(mouth);
    mouthInnerRest = AngleOf(mouthInner);
    carrotRest = AngleOf(carrot);
    if (playOnStart) StartChewing();
}

void HorseMouthChew::StartChewing() {
    // A call during the chewing is ignored, so two chains of steps never run at once.
    if (std::exchange(isChewing, true)) return;
    step = 0;
    if (carronTween) carronTween->PlayTween();
    Chew();
}

void HorseMouthChew::Chew() {
    // With 12 cycles, calls 1 to 11 leave this true and call 12 makes it false. That last call can
    // only close the mouth, and it schedules no further step.
    isChewing = ++step < chewCycles;
    const float seconds = Random::Range(speedRange);
    // The mouth's own angle decides the direction: at rest it opens, and 4 degrees away from rest
    // it closes.
    const bool opens = isChewing && std::abs(DeltaAngle(AngleOf(mouth), mouthRest)) < kSameAngle;
    const auto turn = [&](const Ref<SceneObject>& part, float rest, Vec2 range) {
        if (!part) return Tween();
        return Tweens::LocalRotate(part, {0, 0, opens ? rest - Random::Range(range) : rest}, seconds).SetEase(chewEase);
    };

    const Tween jaw = turn(mouth, mouthRest, mouthOpenRange);
    turn(mouthInner, mouthInnerRest, mouthInnerOpenRange);
    turn(carrot, carrotRest, carrotWiggleRange);
    // Without a mouth there is no tween to wait for, so the chewing ends after this one step and
    // can be started again.
    if (!mouth) isChewing = false;
    if (isChewing) jaw.OnComplete(this, &HorseMouthChew::Chew);
}

void HorseEye::Describe(Type<HorseEye>& type) {
    using Self = HorseEye;
    type.Required("eyeSprite", &Self::eyeSprite)
        .Required("eyeshadowsprite", &Self::eyeshadowsprite)
        .Field("eyeClosedSprite", &Self::eyeClosedSprite)
        .Field("eyeClosedShadowSprite", &Self::eyeClosedShadowSprite)
        .Operation("PlayEyeTween", &Self::PlayEyeTween);
}

void HorseEye::OnStart() {
    // Read once here and not in Blink, where a second overlapping call would take the closed
    // sprites for the open ones.
    openSprite = eyeSprite->sprite;
    openShadowSprite = eyeshadowsprite->sprite;
}

void HorseEye::PlayEyeTween(float delay) {
    StartRoutine(Blink(delay));
}

Routine HorseEye::Blink(float delay) {
    eyeSprite->sprite = eyeClosedSprite;
    eyeshadowsprite->sprite = eyeClosedShadowSprite;
    co_await Seconds(delay);
    eyeSprite->sprite = openSprite;
    eyeshadowsprite->sprite = openShadowSprite;
}

}  // namespace Brackwood
