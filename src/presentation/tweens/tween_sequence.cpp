/*
 * Builds one timeline from the list of steps, each applied to every target, and plays it.
 * PlaySequence stops the old timeline, remembers the targets' first state, then adds the tweens in
 * order. All of them are made up front, so relative goals and from-values are settled at that
 * moment and not when a step's turn comes. `isPlaying` guards against a new play during building
 * and, when a real-time wait follows, until the timeline ends. ResetSequence goes back to the
 * remembered state.
 */
#include "presentation/tweens/tween_sequence.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_canvas.h"
#include "presentation/tweens/tween_goal.h"

namespace Brackwood {
namespace {

int EndlessIfZero(int loops) {
    return loops == 0 ? kEndless : loops;
}

Tween MakeTween(const TweenSequence::TweenStep& step, const Ref<SceneObject>& target) {
    const float seconds = step.duration + Random::Range(-step.randomDurationOffset, step.randomDurationOffset);
    const Vec3 goal = GoalRule::Scatter(step.targetVector, step.randomTargetOffset);
    const GoalRule rule{step.fromValue, step.relative};
    if (step.tweenType != TweenAction::TweenType::Fade) {
        return rule.Transform(target, step.tweenType, goal, seconds, step.Turning());
    }
    auto group = target->GetComponent<UIGroup>();
    // A target without a group gets one, so a fade step always has an alpha to change. The group
    // stays on the object afterwards.
    if (!group) group = target->AddComponent<UIGroup>();
    return rule.Fade(group, group->alpha, step.targetAlpha, seconds);
}

}  // namespace

void TweenSequence::TweenStep::Describe(Type<TweenStep>& type) {
    using Self = TweenStep;
    type.Field("tweenType", &Self::tweenType)
        .Field("targetVector", &Self::targetVector)
        .Field("targetAlpha", &Self::targetAlpha)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("ease", &Self::ease)
        .Field("fromValue", &Self::fromValue)
        .Field("relative", &Self::relative)
        .Field("joinPrevious", &Self::joinPrevious)
        .Field("loop", &Self::loop)
        .Field("loopCount", &Self::loopCount)
        .Field("loopType", &Self::loopType)
        .Field("randomDurationOffset", &Self::randomDurationOffset)
        .Field("randomTargetOffset", &Self::randomTargetOffset)
        .Field("rotateBeyond360", &Self::rotateBeyond360)
        .Bindable("onStepComplete", &Self::onStepComplete);
}

void TweenSequence::Describe(Type<TweenSequence>& type) {
    using Self = TweenSequence;
    type.Field("targets", &Self::targets)
        .Field("playOnStart", &Self::playOnStart)
        .Field("loopSequence", &Self::loopSequence)
        .Field("sequenceLoops", &Self::sequenceLoops)
        .Field("sequenceLoopType", &Self::sequenceLoopType)
        .Field("sequenceCompleteDelay", &Self::sequenceCompleteDelay)
        .Field("delayAffectsTimeline", &Self::delayAffectsTimeline)
        .Bindable("onSequenceStart", &Self::onSequenceStart)
        .Bindable("onSequenceComplete", &Self::onSequenceComplete)
        .Field("steps", &Self::steps)
        .Operation("PlaySequence", &Self::PlaySequence)
        .Operation("StopSequence", &Self::StopSequence)
        .Operation("ResetSequence", &Self::ResetSequence);
}

void TweenSequence::OnStart() {
    if (playOnStart) PlaySequence();
}

void TweenSequence::OnDestroy() {
    // Stopping jumps to the end, so destroying the component in mid-play still raises the
    // completion events.
    StopSequence();
}

// Each target is followed through the turns of the steps from where the scene puts it, as a first play turns it.
std::vector<Component::Doubt> TweenSequence::FindDoubts() const {
    std::vector<Doubt> doubts;
    const std::vector<Ref<SceneObject>> turned = targets.empty() ? std::vector<Ref<SceneObject>>{Owner()} : targets;
    for (const auto& target : turned) {
        if (!target) continue;
        const Vec3 playStart = target->LocalEulerAngles();
        // Where the target stands as the steps go by, while relative goals keep counting from
        // `playStart`. Two relative turns of 90 from 0 both aim at 90, so the second begins at 90
        // and turns by nothing.
        Vec3 standing = playStart;
        for (size_t index = 0; index < steps.size(); ++index) {
            const TweenStep& step = steps[index];
            if (step.tweenType != TweenAction::TweenType::Rotate) continue;
            const GoalRule rule{step.fromValue, step.relative};
            const std::string doubt = rule.TurnDoubt(standing, step.targetVector, playStart, step.Turning());
            const int entry = static_cast<int>(index);
            // One doubt for each step is enough, even if several targets share it.
            if (!doubt.empty() && std::ranges::find(doubts, entry, &Doubt::entry) == doubts.end()) {
                doubts.push_back({fmt::format("{} {}", target->Name(), doubt), "steps", entry});
            }
            standing = rule.TurnLeaves(standing, step.targetVector, playStart);
        }
    }
    return doubts;
}

void TweenSequence::PlaySequence() {
    // Set before anything else, so that a listener called while the old timeline is stopped does
    // not normally start a second build.
    if (std::exchange(isPlaying, true)) return;
    StopSequence();
    if (targets.empty()) targets.emplace_back(Owner());
    // Must come before the steps are added: building a from-step already moves its target, and a
    // fade step may add a group.
    CacheOriginalStates();

    sequence = Sequence(this);
    sequence.OnStart(this, [this] { onSequenceStart.Raise(); }).OnComplete(this, &TweenSequence::TimelineCompleted);
    // Every target gets its own entry. A one-second step that does not join the previous one takes
    // two seconds with two targets, one after the other.
    for (size_t index = 0; index < steps.size(); ++index) {
        for (const auto& target : targets) {
            if (target) AddStep(index, target);
        }
    }
    if (loopSequence) sequence.SetLoops(EndlessIfZero(sequenceLoops), sequenceLoopType);
    if (delayAffectsTimeline) sequence.AppendInterval(sequenceCompleteDelay);
    // Without a wait the guard is released here, and a further call ends the running timeline and
    // starts afresh. With one, calls are refused until TimelineCompleted or StopSequence clears
    // it.
    isPlaying = WaitsAfterTimeline();
}

void TweenSequence::StopSequence() {
    // The member is emptied before the kill, because completion listeners may call PlaySequence
    // and store a new timeline there, which must survive.
    const Sequence stopped = std::exchange(sequence, {});
    if (!stopped.IsPlaying()) return;
    stopped.Kill(true);
    // An endless timeline has no end to jump to, so nothing else would allow the next play.
    if (WaitsAfterTimeline() && !sequence.IsPlaying()) isPlaying = false;
}

void TweenSequence::ResetSequence() {
    // Stopping first matters, as the jump to the end writes final values that would otherwise
    // overwrite the restored ones.
    StopSequence();
    RestoreOriginalStates();
}

void TweenSequence::CacheOriginalStates() {
    // Kept from the first play on, so later plays do not record already moved targets as the
    // original.
    if (!originalStates.Entries().empty()) return;
    for (const auto& target : targets) {
        if (!target) continue;
        const auto group = target->GetComponent<UIGroup>();
        // An alpha of 1 stands in for a missing group, so one added later by a fade step is reset
        // to full.
        originalStates.FindOrAdd(target, {target->LocalPosition(), target->LocalEulerAngles(), target->LocalScale(),
                                          group ? group->alpha : 1});
    }
}

void TweenSequence::RestoreOriginalStates() const {
    for (const auto& [target, state] : originalStates.Entries()) {
        if (!target) continue;
        target->SetLocalPosition(state.position);
        target->SetLocalEulerAngles(state.rotation);
        target->SetLocalScale(state.scale);
        if (const auto group = target->GetComponent<UIGroup>()) group->alpha = state.alpha;
    }
}

void TweenSequence::AddStep(size_t index, const Ref<SceneObject>& target) {
    const TweenStep& step = steps[index];
    const Tween tween = MakeTween(step, target);
    // Captures the index and not the step, since a reference would dangle if `steps` were
    // reallocated. `at` throws if the list has become shorter.
    tween.SetEase(step.ease).SetDelay(step.delay).OnComplete(this, [this, index] {
        steps.at(index).onStepComplete.Raise();
    });
    if (step.loop) tween.SetLoops(EndlessIfZero(step.loopCount), step.loopType);
    step.joinPrevious ? sequence.Join(tween) : sequence.Append(tween);
}

void TweenSequence::TimelineCompleted() {
    if (!WaitsAfterTimeline()) return onSequenceComplete.Raise();
    // Cleared as the wait begins, so a new play is accepted before onSequenceComplete is raised.
    isPlaying = false;
    Tweens::DelayedCall(this, sequenceCompleteDelay, [this] { onSequenceComplete.Raise(); }).SetRealTime();
}

}  // namespace Brackwood
