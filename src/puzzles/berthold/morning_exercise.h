#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brackwood {

class SpriteRandomizer;

/// Berthold's morning exercise, whose moves the player must give in order. It stands on the part of him that leans.
///
/// Left and right are his own: 1 leans to his left, 2 to his right, and 3 crouches.
class ExerciseTween : public Component {
public:
    static void Describe(Type<ExerciseTween>& type);

    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kDown = 3;
    static constexpr std::array kDrill{kLeft, kRight, kDown, kRight, kRight, kDown};

    void StartExercise();
    void MoveLeft() { HandleMove(kLeft); }
    void MoveRight() { HandleMove(kRight); }
    void MoveDown() { HandleMove(kDown); }
    void CompleteExercise();
    void DoMouthEyeSwap();
    void ResetMouthEyeSwap();

    std::vector<int> movementArray{kDrill.begin(), kDrill.end()};
    Ref<SpriteRandomizer> mouthRandomizer;
    Ref<SpriteRandomizer> eyeRandomizer;
    /// What crouches. It rests at a local height of 0.
    Ref<SceneObject> bertholdFullBodyTransform;
    Event<> onExerciseComplete;

private:
    void HandleMove(int movement);
    void PlayTweenForMove(int movement, std::function<void()> onDone);
    void EndMove(bool correct);

    size_t currentIndex = 0;
    bool isActive = true;
    bool isBusy = false;
};

/// A clockwork soldier who shows the exercise.
class ToySoldierTween : public Component {
public:
    static void Describe(Type<ToySoldierTween>& type);

    void StartTween();

private:
    Routine Drill();

    RoutineHandle playing;
};

}  // namespace Brackwood
