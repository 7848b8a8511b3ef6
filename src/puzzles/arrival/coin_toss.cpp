/*
 * Throws a coin from an offset back to its place in the scene. OnCreate stores the resting pose
 * before a toss can move the coin, and PlayToss and ResetCoin work from it. A toss resets the
 * coin, raises onStart and runs one sequence: x, y and spin together, then onCatch, then
 * onDelayedCatch after a pause.
 */
#include "puzzles/arrival/coin_toss.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace Brackwood {

void CoinToss::Describe(Type<CoinToss>& type) {
    using Self = CoinToss;
    type.Field("fromOffset", &Self::fromOffset)
        .Field("rotationDegrees", &Self::rotationDegrees)
        .Field("duration", &Self::duration)
        .Field("xEase", &Self::xEase)
        .Field("yEase", &Self::yEase)
        .Field("rotationEase", &Self::rotationEase)
        .Field("coinSound", &Self::coinSound)
        .Bindable("onCatch", &Self::onCatch)
        .Bindable("onStart", &Self::onStart)
        .Bindable("onDelayedCatch", &Self::onDelayedCatch)
        .Field("delayedCatchDelay", &Self::delayedCatchDelay)
        .Operation("PlayToss", &Self::PlayToss)
        .Operation("ResetCoin", &Self::ResetCoin);
}

void CoinToss::OnCreate() {
    startPos = Owner()->LocalPosition();
    startRotZ = Owner()->LocalEulerAngles().z;
}

void CoinToss::PlayToss() {
    ResetCoin();
    onStart.Raise();
    if (coinSound) coinSound->Play();
    Owner()->SetLocalPosition(Vec3(fromOffset, 0));

    // With the default 600 and a start of 0, the target is one full turn and 240 degrees more, so
    // the caught coin lies at 240 until it is reset.
    const Vec3 spun(0, 0, startRotZ + rotationDegrees);
    currentTween = Sequence(this);
    // The joined tweens share one duration. By default onCatch comes at 0.7 seconds and
    // onDelayedCatch at 1.2.
    currentTween.Append(Tweens::LocalMoveX(Owner(), startPos.x, duration).SetEase(xEase))
        .Join(Tweens::LocalMoveY(Owner(), startPos.y, duration).SetEase(yEase))
        .Join(Tweens::LocalRotate(Owner(), spun, duration, RotateMode::WholeTurns).SetEase(rotationEase))
        .AppendCallback([this] { Caught(); })
        .AppendInterval(delayedCatchDelay)
        .AppendCallback([this] { onDelayedCatch.Raise(); });
}

void CoinToss::Caught() {
    onCatch.Raise();
    Log::Info("Coin caught");
}

void CoinToss::ResetCoin() {
    // Killed first, or a toss in progress would go on moving the coin and still raise its catch
    // events.
    currentTween.Kill();
    Owner()->SetLocalPosition(startPos);
    Owner()->SetLocalEulerAngles({0, 0, startRotZ});
}

}  // namespace Brackwood
