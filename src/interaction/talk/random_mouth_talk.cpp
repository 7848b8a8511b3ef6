/*
 * Makes a mouth talk by tweening it away from its rest pose and back, in steps of random length.
 * Each finished move calls Step again, which opens a mouth at rest and closes one that is not,
 * until StopTalking breaks the chain and eases it shut.
 */
#include "interaction/talk/random_mouth_talk.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr Vec2 kStepSeconds{0.1f, 0.15f};
constexpr float kMostExtraOpening = 0.7f;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

void RandomMouthTalk::Describe(Type<RandomMouthTalk>& type) {
    using Self = RandomMouthTalk;
    type.Field("mouth", &Self::mouth)
        .Field("moveAmount", &Self::moveAmount)
        .Field("rotationAmount", &Self::rotationAmount)
        .Field("reverse", &Self::reverse)
        .Field("playOnStart", &Self::playOnStart)
        .Bindable("onTalkStarted", &Self::onTalkStarted)
        .Bindable("onTalkStopped", &Self::onTalkStopped)
        .Operation("StartTalking", &Self::StartTalking)
        .Operation("StopTalking", &Self::StopTalking)
        .Operation("StartTalkingFor", &Self::StartTalkingFor)
        .Operation("StartTalkingForTwoSeconds", &Self::StartTalkingForTwoSeconds);
}

void RandomMouthTalk::OnCreate() {
    Initialize();
}

void RandomMouthTalk::OnStart() {
    if (playOnStart) StartTalking();
}

void RandomMouthTalk::Initialize() {
    // Runs once, so a pose reached while talking is never taken for the rest pose.
    if (std::exchange(initialized, true)) return;
    if (!mouth) mouth = Owner();
    restY = mouth->LocalPosition().y;
    restRot = mouth->LocalEulerAngles().z;
}

void RandomMouthTalk::StartTalking() {
    if (isTalking) return;
    Initialize();
    // Set before the events, so a listener that starts the talk again changes nothing, and one
    // that stops it makes Step return at once.
    isTalking = true;
    TalkStarted.Raise();
    onTalkStarted.Raise();
    Step();
}

void RandomMouthTalk::StopTalking() {
    currentTween.Kill();
    const bool wasTalking = std::exchange(isTalking, false);
    Initialize();
    MoveMouth(restY, restRot, kCloseSeconds);
    // The mouth is closed in either case, but listeners hear of a stop only if there was talk to
    // stop.
    if (!wasTalking) return;
    TalkStopped.Raise();
    onTalkStopped.Raise();
}

void RandomMouthTalk::StartTalkingFor(float duration) {
    StartTalking();
    Tweens::DelayedCall(this, duration, [this] { StopTalking(); }).SetRealTime();
}

void RandomMouthTalk::Step() {
    if (!isTalking) return;
    const float seconds = Random::Range(kStepSeconds);
    float height = restY;
    float angle = restRot;
    if (Approximately(mouth->LocalPosition().y, restY)) {
        const float sign = reverse ? -1.f : 1.f;
        // With moveAmount 0.02 and a random value of 0.5, the mouth drops 0.02 * 1.35 = 0.027. A
        // rotationAmount of 4 tilts it by up to 2 degrees.
        height -= sign * moveAmount * (1 + kMostExtraOpening * Random::Value());
        angle += sign * Random::Range(0.f, rotationAmount / 2);
    }
    currentTween = MoveMouth(height, angle, seconds).OnComplete(this, &RandomMouthTalk::Step);
}

Tween RandomMouthTalk::MoveMouth(float height, float angle, float seconds) {
    // A tilt that outlasted the closing would leave the mouth askew.
    tiltTween.Kill();
    tiltTween = Tweens::LocalRotate(mouth, Vec3(Vec2(mouth->LocalEulerAngles()), angle), seconds);
    // Only the vertical move is returned, so it alone leads to the next step; the tilt runs beside
    // it for the same time.
    return Tweens::LocalMoveY(mouth, height, seconds);
}

}  // namespace Brackwood
