/*
 * Plays a timed scene as one coroutine. Flow waits, shows the next line and at set points cuts
 * from one frame to the next under flickers and fades of the black overlay. Each cut hides only
 * the frame it names, so the cuts depend on their order: maid, elixir, rush, Ambrose, cube. The
 * streaks of light run beside the coroutine, each starting itself again until playFlashes is
 * cleared.
 */
#include "puzzles/night/revival_tween.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/effects/image_flicker.h"

namespace Brackwood {
namespace {

constexpr int kLastLine = 10;
constexpr int kFlickers = 5;
constexpr float kHandFromDegrees = -20;

constexpr float kStreakFromX = -13;
constexpr float kStreakToX = 15;
constexpr Vec2 kStreakHeights{-7, 5};
constexpr Vec2 kStreakLengths{0.5f, 3};
constexpr Vec2 kStreakWidths{0.5f, 1.5f};
constexpr Vec2 kStreakAlphas{0.3f, 0.8f};
constexpr Vec2 kStreakSeconds{0.4f, 0.6f};

void Flicker(float seconds) {
    ImageFlicker::instance->DoFlicker(seconds, kFlickers);
}

// Hides only the frame it is given, so that must be the one on show.
void Cut(const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
    from->SetActive(false);
    to->SetActive(true);
}

}  // namespace

void RevivalTween::Describe(Type<RevivalTween>& type) {
    using Self = RevivalTween;
    type.Field("blackOverlay", &Self::blackOverlay)
        .Required("talkInteractable", &Self::talkInteractable)
        .Required("hand", &Self::hand)
        .Required("stream", &Self::stream)
        .Field("playOnEnable", &Self::playOnEnable)
        .Required("maidFrame", &Self::maidFrame)
        .Required("elixirFrame", &Self::elixirFrame)
        .Required("rushFrame", &Self::rushFrame)
        .Required("ambroseFrame", &Self::ambroseFrame)
        .Required("cubeFrame", &Self::cubeFrame)
        .Field("flashSprites", &Self::flashSprites)
        .Operation("PlayFromStart", &Self::PlayFromStart)
        .Operation("Stop", &Self::Stop)
        .Operation("PlayHandTween", &Self::PlayHandTween)
        .Operation("FlashBlack", &Self::FlashBlack)
        .Operation("PlayFlashes", &Self::PlayFlashes)
        .Operation("PlayAmbroseEntrance", &Self::PlayAmbroseEntrance)
        .Operation("ShowLightCube", &Self::ShowLightCube);
}

void RevivalTween::OnStart() {
    if (playOnEnable) PlayFromStart();
}

void RevivalTween::PlayFromStart() {
    if (!IsActiveAndEnabled()) return;
    // Ends a run still in progress, so that two do not advance progressIndex together.
    Stop();
    progressIndex = 0;
    flowRoutine = StartRoutine(Flow());
}

void RevivalTween::Stop() {
    flowRoutine.Stop();
}

Routine RevivalTween::Flow() {
    co_await Seconds(2);
    SayNextLine();
    co_await Seconds(3);
    SayNextLine();
    Flicker(0.5f);
    // Half a second out and half a second back, so the fade is over well within the wait of three.
    FlashBlack(0.5f, 0.5f, 0, /*loop=*/true);
    co_await Seconds(3);
    SayNextLine();
    Flicker(1);
    FlashBlack(0, 1, 0, /*loop=*/true);
    co_await Seconds(3);
    SayNextLine();
    co_await Seconds(3);

    SayNextLine();
    Flicker(1);
    PlayHandTween();
    co_await Seconds(3);
    SayNextLine();
    co_await Seconds(3);

    SayNextLine();
    PlayFlashes();
    Flicker(1);
    FlashBlack(0, 1, 1, /*loop=*/true);
    co_await Seconds(4);
    SayNextLine();
    co_await Seconds(4);

    SayNextLine();
    PlayAmbroseEntrance();
    Flicker(1);
    FlashBlack(0, 1, 1, /*loop=*/true);
    co_await Seconds(3);
    SayNextLine();
    co_await Seconds(4);

    talkInteractable->ShowText(kLastLine);
    ShowLightCube();
    Flicker(1);
    // Without the return the overlay stays at alpha 0, and the last picture remains in view.
    FlashBlack(0, 1, 1, /*loop=*/false);
    co_await Seconds(3);
}

void RevivalTween::SayNextLine() {
    talkInteractable->ShowText(progressIndex++);
}

void RevivalTween::FlashBlack(float toAlpha, float duration, float delay, bool loop) {
    // The overlay is optional. Two yoyo loops lead there and back: from alpha 1 to 0 with a
    // duration and a delay of 1, it is clear at second 2 and black again at second 3.
    if (blackOverlay)
        Tweens::Fade(blackOverlay, toAlpha, duration).SetDelay(delay).SetLoops(loop ? 2 : 1, LoopType::Yoyo);
}

void RevivalTween::PlayHandTween() {
    Cut(maidFrame, elixirFrame);
    FlashBlack(0, 1, 2, /*loop=*/true);
    // The scene's own angle is where the turn ends, so it must be read before the starting angle
    // replaces it.
    const Vec3 pouring = hand->LocalEulerAngles();
    hand->SetLocalEulerAngles({0, 0, kHandFromDegrees});
    // The turn waits 2 seconds and takes 2, the stream waits 3 and takes 1, so both end at second
    // 4. Flow cuts this frame away at second 6.
    Tweens::LocalRotate(hand, pouring, 2).SetDelay(2);
    Tweens::ScaleX(stream, 1, 1).SetDelay(3);
}

void RevivalTween::PlayFlashes() {
    // Must be set before the loop, since Streak returns at once without it.
    playFlashes = true;
    Cut(elixirFrame, rushFrame);
    for (const auto& streak : flashSprites) Streak(streak);
}

void RevivalTween::Streak(const Ref<SpriteRenderer>& streak) {
    if (!playFlashes) return;
    const Ref<SceneObject> object = streak->Owner();
    object->SetLocalPosition({kStreakFromX, Random::Range(kStreakHeights), 0});
    object->SetLocalScale({Random::Range(kStreakLengths), Random::Range(kStreakWidths), 0});
    streak->color = kWhite.WithAlpha(Random::Range(kStreakAlphas));
    // A streak crosses, and its end calls Streak again with new random values. The flag is read
    // only at that point, so a crossing under way is always finished.
    Tweens::LocalMoveX(object, kStreakToX, Random::Range(kStreakSeconds)).OnComplete(this, [this, streak] {
        Streak(streak);
    });
}

void RevivalTween::PlayAmbroseEntrance() {
    Cut(rushFrame, ambroseFrame);
}

void RevivalTween::ShowLightCube() {
    // Streaks already under way run out within 0.6 seconds and do not start again.
    playFlashes = false;
    Cut(ambroseFrame, cubeFrame);
}

}  // namespace Brackwood
