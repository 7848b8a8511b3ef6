/*
 * Swings an arm and a body in a loop of short tweens that keeps itself going. StartTween chooses
 * the next move from the arm's present angle, and the end of that move calls StartTween again. A
 * raised arm goes back to rest, a resting one goes up, and after a set count comes a pause.
 * _activeTween holds either the arm's turn or the pause, so killing it breaks the loop.
 */
#include "puzzles/breakfast/edmund_peek.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "interaction/talk/talk_interactable.h"

namespace Brackwood {

namespace {

// A turn back to 0 may end a hair short of it.
constexpr float kRestTolerance = 0.01f;

}  // namespace

void EdmundPeek::Describe(Type<EdmundPeek>& type) {
    using Self = EdmundPeek;
    type.Field("body", &Self::body)
        .Field("arm", &Self::arm)
        .Field("innerArm", &Self::innerArm)
        .Field("talkInteractable", &Self::talkInteractable)
        .Field("talkIndex", &Self::talkIndex)
        .Field("minShakeDuration", &Self::minShakeDuration)
        .Field("maxShakeDuration", &Self::maxShakeDuration)
        .Field("armUpRange", &Self::armUpRange)
        .Field("innerArmUpRange", &Self::innerArmUpRange)
        .Field("bodyUpRange", &Self::bodyUpRange)
        .Field("cyclesBeforePause", &Self::cyclesBeforePause)
        .Field("pauseSeconds", &Self::pauseSeconds)
        .Operation("StartTween", &Self::StartTween);
}

// step and hasSpoken are kept, so a later StartTween goes on from the same count and does not
// speak again.
void EdmundPeek::OnDisable() {
    _activeTween.Kill();
}

void EdmundPeek::StartTween() {
    if (!IsActiveAndEnabled() || !arm || !body) return;
    _activeTween.Kill();

    if (IsArmUp()) {
        Speak();
        TurnTo(0, 0, 0);
    } else if (++step < cyclesBeforePause) {
        // With cyclesBeforePause at 5, step is 1 to 4 here, which makes four waves; the fifth
        // count goes to the pause. The ranges are clockwise degrees, hence the minus signs.
        const float armAngle = -Random::Range(armUpRange);
        const float innerArmAngle = -Random::Range(innerArmUpRange);
        TurnTo(armAngle, innerArmAngle, -Random::Range(bodyUpRange));
    } else {
        step = 0;
        _activeTween = Tweens::DelayedCall(this, pauseSeconds, [this] { StartTween(); }).SetRealTime();
    }
}

// An arm turned 22 degrees clockwise may read as 338, and the shortest difference from 0 makes
// that -22.
bool EdmundPeek::IsArmUp() const {
    return DeltaAngle(0, arm->LocalEulerAngles().z) < -kRestTolerance;
}

void EdmundPeek::Speak() {
    if (!std::exchange(hasSpoken, true) && talkInteractable) talkInteractable->ShowText(talkIndex);
}

void EdmundPeek::TurnTo(float armAngle, float innerArmAngle, float bodyAngle) {
    const float seconds = Random::Range(minShakeDuration, maxShakeDuration);
    if (innerArm) Tweens::LocalRotate(innerArm, {0, 0, innerArmAngle}, seconds);
    Tweens::LocalRotate(body, {0, 0, bodyAngle}, seconds);
    // All parts share one duration, so the arm's end stands for the whole move.
    _activeTween = Tweens::LocalRotate(arm, {0, 0, armAngle}, seconds).OnComplete(this, &EdmundPeek::StartTween);
}

}  // namespace Brackwood
