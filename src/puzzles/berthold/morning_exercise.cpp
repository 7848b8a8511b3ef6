/*
 * Checks the player's moves against a fixed sequence and plays each as a tween, while a soldier
 * figure demonstrates the drill. A move passes from HandleMove to PlayTweenForMove, and the
 * tween's completion calls EndMove, which advances or resets the index. isBusy spans that whole
 * path, so moves never overlap. The soldier shares the tween helpers but keeps no score.
 */
#include "puzzles/berthold/morning_exercise.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "presentation/effects/sprite_swaps.h"

namespace Brackwood {
namespace {

constexpr float kHalfMoveSeconds = 0.3f;
constexpr float kBertholdLean = 25;
constexpr float kBertholdCrouchY = -0.23f;
constexpr float kSoldierLean = 15;
constexpr float kSoldierCrouchY = 1.862f;
constexpr float kSoldierBeatSeconds = 0.7f;

Tween ThereAndBack(const Tween& there) {
    // The second loop runs backwards to the starting pose, so a move takes 2 × 0.3 = 0.6 seconds.
    return there.SetLoops(2, LoopType::Yoyo);
}

Tween Lean(const Ref<SceneObject>& figure, int movement, float degrees) {
    const float angle = movement == ExerciseTween::kLeft ? -degrees : degrees;
    return ThereAndBack(Tweens::LocalRotate(figure, {0, 0, angle}, kHalfMoveSeconds));
}

// The height is an absolute local y, not a distance to sink, so each figure needs its own value.
Tween Crouch(const Ref<SceneObject>& figure, float height) {
    return ThereAndBack(Tweens::LocalMoveY(figure, height, kHalfMoveSeconds));
}

}  // namespace

void ExerciseTween::Describe(Type<ExerciseTween>& type) {
    using Self = ExerciseTween;
    type.Field("movementArray", &Self::movementArray)
        .Required("mouthRandomizer", &Self::mouthRandomizer)
        .Required("eyeRandomizer", &Self::eyeRandomizer)
        .Required("bertholdFullBodyTransform", &Self::bertholdFullBodyTransform)
        .Bindable("onExerciseComplete", &Self::onExerciseComplete)
        .Operation("StartExercise", &Self::StartExercise)
        .Operation("MoveLeft", &Self::MoveLeft)
        .Operation("MoveRight", &Self::MoveRight)
        .Operation("MoveDown", &Self::MoveDown)
        .Operation("CompleteExercise", &Self::CompleteExercise)
        .Operation("DoMouthEyeSwap", &Self::DoMouthEyeSwap)
        .Operation("ResetMouthEyeSwap", &Self::ResetMouthEyeSwap);
}

void ExerciseTween::StartExercise() {
    currentIndex = 0;
    isActive = true;
}

void ExerciseTween::HandleMove(int movement) {
    if (!isActive || isBusy) return;
    // Judged before the tween starts; the index can't advance through another move while isBusy is
    // set. An empty movementArray would make at() throw.
    const bool correct = movement == movementArray.at(currentIndex);
    isBusy = true;
    PlayTweenForMove(movement, [this, correct] { EndMove(correct); });
}

void ExerciseTween::PlayTweenForMove(int movement, std::function<void()> onDone) {
    DoMouthEyeSwap();
    // A crouch moves the full body, whereas a lean turns only the object that holds this
    // component.
    const Tween move = movement == kDown ? Crouch(bertholdFullBodyTransform, kBertholdCrouchY)
                                         : Lean(Owner(), movement, kBertholdLean);
    move.OnComplete(this, std::move(onDone));
}

void ExerciseTween::EndMove(bool correct) {
    ResetMouthEyeSwap();
    // A wrong move is not reused as a new first move: after 1, 2 a wrong 1 resets the index to 0,
    // and 1 must be given again.
    currentIndex = correct ? currentIndex + 1 : 0;
    if (currentIndex == movementArray.size()) {
        currentIndex = 0;
        CompleteExercise();
    }
    isBusy = false;
}

void ExerciseTween::CompleteExercise() {
    // Once inactive, further calls raise nothing until StartExercise is called.
    if (isActive) onExerciseComplete.Raise();
    isActive = isBusy = false;
}

void ExerciseTween::DoMouthEyeSwap() {
    mouthRandomizer->RandomizeSprite();
    eyeRandomizer->RandomizeSprite();
}

void ExerciseTween::ResetMouthEyeSwap() {
    mouthRandomizer->ResetSprite();
    eyeRandomizer->ResetSprite();
}

void ToySoldierTween::Describe(Type<ToySoldierTween>& type) {
    type.Operation("StartTween", &ToySoldierTween::StartTween);
}

void ToySoldierTween::StartTween() {
    // A call during a running drill is ignored, so two drills can't pull at the same figure.
    if (!playing.IsRunning()) playing = StartRoutine(Drill());
}

Routine ToySoldierTween::Drill() {
    // Follows kDrill and not movementArray, so a sequence changed in the scene data must be
    // matched here.
    for (const int movement : ExerciseTween::kDrill) {
        if (movement == ExerciseTween::kDown) {
            Crouch(Owner(), kSoldierCrouchY);
        } else {
            Lean(Owner(), movement, kSoldierLean);
        }
        // The beat outlasts the 0.6 second move, so each one is back at rest before the next
        // begins. Six beats make 4.2 seconds.
        co_await Seconds(kSoldierBeatSeconds);
    }
}

}  // namespace Brackwood
