#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Moves, turns, scales or fades its targets as the scene describes: the shared way to start a set animation.
class TweenAction : public Component {
public:
    enum class TweenType { Move, Rotate, Scale, Fade };
    friend constexpr const char* EnumNames(TweenType) { return "Move Rotate Scale Fade"; }

    static void Describe(Type<TweenAction>& type);

    void PlayTween();
    /// Puts every target where the tween would leave it, and raises each event once.
    void PlayTweenCompleteInstant();
    /// Leaves the targets where they are, and raises nothing.
    void StopTween();
    bool IsAnyTweenPlaying();
    bool IsInfiniteLoopTween() const { return loop && loopCount == kEndless; }
    RotateMode Turning() const { return rotateBeyond360 ? RotateMode::WholeTurns : RotateMode::ShortestWay; }
    /// True while a saved game is being restored, when what plays by itself has already happened.
    static bool ShouldCompleteInstantOnAutoplay();

    /// Its own object when empty.
    std::vector<Ref<SceneObject>> targets;
    TweenType tweenType = TweenType::Move;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// A move changes only the axes that are affected.
    bool useSeparateAxes = false;
    bool affectX = true;
    bool affectY = true;
    /// Jumps to the goal and comes back from it.
    bool fromValue = false;
    bool relative = false;
    bool loop = false;
    int loopCount = kEndless;
    LoopType loopType = LoopType::Restart;
    float loopInterval = 0;
    bool ignoreTriggerWhilePlaying = true;
    bool playOnStart = true;
    bool rotateBeyond360 = true;
    float randomDurationOffset = 0;
    Vec3 randomTargetOffset{0};
    /// A local position, local angles or a scale.
    Vec3 targetVector{0};
    float targetAlpha = 1;
    Event<> onStart;
    /// Raised once for each target, after all its loops.
    Event<> onComplete;

private:
    void OnStart() override;
    void OnDestroy() override;
    std::vector<Doubt> FindDoubts() const override;

    bool BeginPlay();
    Tween MakeTween(const Ref<SceneObject>& target, Vec3 goal, float seconds) const;
    Tween MoveSeparateAxes(const Ref<SceneObject>& target, Vec3 goal, float seconds) const;
    void JumpToEnd(const Ref<SceneObject>& target, Vec3 goal) const;

    std::vector<Tween> activeTweens;
};

}  // namespace Brackwood
