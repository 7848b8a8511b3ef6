#pragma once

#include "presentation/tweens/remembered.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {

/// Plays a list of tween steps on its targets as one timeline.
class TweenSequence : public Component {
public:
    struct TweenStep {
        static void Describe(Type<TweenStep>& type);

        TweenAction::TweenType tweenType = TweenAction::TweenType::Move;
        Vec3 targetVector{0};
        float targetAlpha = 1;
        float duration = 1;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        bool fromValue = false;
        /// Counts from the value that the target has when the whole sequence is asked to play.
        bool relative = false;
        bool joinPrevious = false;
        bool loop = false;
        /// 0 is endless.
        int loopCount = 0;
        LoopType loopType = LoopType::Restart;
        float randomDurationOffset = 0;
        Vec3 randomTargetOffset{0};
        /// A turn keeps whole turns, so that 360 spins once; without, it takes the short way to the angle.
        bool rotateBeyond360 = true;
        Event<> onStepComplete;

        RotateMode Turning() const { return rotateBeyond360 ? RotateMode::WholeTurns : RotateMode::ShortestWay; }
    };

    struct TransformData {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale;
        float alpha;
    };

    static void Describe(Type<TweenSequence>& type);

    void PlaySequence();
    /// Jumps to the end, raising the events on the way.
    void StopSequence();
    /// Stops, and puts the targets back as they were before the first play.
    void ResetSequence();

    /// Its own object when empty.
    std::vector<Ref<SceneObject>> targets;
    bool playOnStart = true;
    bool loopSequence = false;
    /// 0 is endless.
    int sequenceLoops = 0;
    LoopType sequenceLoopType = LoopType::Restart;
    float sequenceCompleteDelay = 0;
    /// The delay is a pause inside every loop, rather than a wait in real time after the last.
    bool delayAffectsTimeline = true;
    Event<> onSequenceStart;
    Event<> onSequenceComplete;
    std::vector<TweenStep> steps;

private:
    void OnStart() override;
    void OnDestroy() override;
    std::vector<Doubt> FindDoubts() const override;

    void CacheOriginalStates();
    void RestoreOriginalStates() const;
    void AddStep(size_t index, const Ref<SceneObject>& target);
    bool WaitsAfterTimeline() const { return !delayAffectsTimeline && sequenceCompleteDelay > 0; }
    void TimelineCompleted();

    Sequence sequence;
    Remembered<TransformData> originalStates;
    /// Refuses a new play. It outlasts the building of the timeline only when a wait follows the timeline.
    bool isPlaying = false;
};

}  // namespace Brackwood
