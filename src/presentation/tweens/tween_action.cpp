/*
 * Plays one configured tween on each target, or puts the targets straight at its end. Both ways
 * pass through BeginPlay, which refuses or clears a running play, fills in the default target and
 * raises onStart. PlayTween then wraps each target's tween in a sequence that carries delay, loops
 * and completion, and keeps it in activeTweens for StopTween and IsAnyTweenPlaying. The arithmetic
 * of relative and from-values is left to GoalRule, so that the played and the instant way agree on
 * the goal.
 */
#include "presentation/tweens/tween_action.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_canvas.h"
#include "flow/title_frame_ui_manager.h"
#include "presentation/tweens/tween_goal.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

/// The alpha that a fade changes, and the component that it belongs to.
struct Opacity {
    // Empty when the target has nothing to fade; callers test this before they touch `alpha`.
    Ref<Object> holder;
    float* alpha = nullptr;
};

// The sprite renderer wins when a target has both. The pointer leads into the component, so it is
// good only as long as that component lives.
Opacity FindOpacity(const SceneObject& target) {
    if (const auto sprite = target.GetComponent<SpriteRenderer>()) return {sprite, &sprite->color.a};
    if (const auto group = target.GetComponent<UIGroup>()) return {group, &group->alpha};
    Log::Warning("TweenAction: {} has neither a sprite renderer nor a canvas group to fade", target.Path());
    return {};
}

}  // namespace

void TweenAction::Describe(Type<TweenAction>& type) {
    using Self = TweenAction;
    type.Field("targets", &Self::targets)
        .Field("tweenType", &Self::tweenType)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("ease", &Self::ease)
        .Field("useSeparateAxes", &Self::useSeparateAxes)
        .Field("affectX", &Self::affectX)
        .Field("affectY", &Self::affectY)
        .Field("fromValue", &Self::fromValue)
        .Field("relative", &Self::relative)
        .Field("loop", &Self::loop)
        .Field("loopCount", &Self::loopCount)
        .Field("loopType", &Self::loopType)
        .Field("loopInterval", &Self::loopInterval)
        .Field("ignoreTriggerWhilePlaying", &Self::ignoreTriggerWhilePlaying)
        .Field("playOnStart", &Self::playOnStart)
        .Field("rotateBeyond360", &Self::rotateBeyond360)
        .Field("randomDurationOffset", &Self::randomDurationOffset)
        .Field("randomTargetOffset", &Self::randomTargetOffset)
        .Field("targetVector", &Self::targetVector)
        .Field("targetAlpha", &Self::targetAlpha)
        .Bindable("onStart", &Self::onStart)
        .Bindable("onComplete", &Self::onComplete)
        .Operation("PlayTween", &Self::PlayTween)
        .Operation("PlayTweenCompleteInstant", &Self::PlayTweenCompleteInstant)
        .Operation("StopTween", &Self::StopTween);
}

bool TweenAction::ShouldCompleteInstantOnAutoplay() {
    return TitleFrameUIManager::IsSingleSlotSaveTransitionActive() || Serializer::IsApplyingSaveData();
}

void TweenAction::OnStart() {
    if (!playOnStart) return;
    // An endless loop has no end to jump to, and PlayTweenCompleteInstant would do nothing with
    // it, so it is played normally even during a restore.
    ShouldCompleteInstantOnAutoplay() && !IsInfiniteLoopTween() ? PlayTweenCompleteInstant() : PlayTween();
}

void TweenAction::OnDestroy() {
    StopTween();
}

void TweenAction::PlayTween() {
    if (!BeginPlay()) return;
    for (const auto& target : targets) {
        if (!target) continue;
        const float seconds = duration + Random::Range(-randomDurationOffset, randomDurationOffset);
        // Drawn anew for each target, so targets with the same goal scatter apart.
        const Tween inner = MakeTween(target, GoalRule::Scatter(targetVector, randomTargetOffset), seconds);
        // A fade that found no opacity gives an empty tween. Wrapping it would still raise
        // onComplete for a target that never changed.
        if (!inner.IsActive()) continue;

        const Sequence wrapper(this);
        wrapper.Append(inner.SetEase(ease)).SetDelay(delay).OnComplete(this, [this] { onComplete.Raise(); });
        // The interval is appended inside the sequence, so it is part of every loop: a 1 s tween
        // with an interval of 0.5 repeats every 1.5 s.
        if (loop) wrapper.AppendInterval(loopInterval).SetLoops(loopCount, loopType);
        activeTweens.push_back(wrapper);
    }
}

void TweenAction::PlayTweenCompleteInstant() {
    // The endless check comes first, so that such a call neither raises onStart nor stops what is
    // playing.
    if (IsInfiniteLoopTween() || !BeginPlay()) return;
    for (const auto& target : targets) {
        if (target) JumpToEnd(target, GoalRule::Scatter(targetVector, randomTargetOffset));
    }
    // Once for the whole call, whereas PlayTween raises it for each target: three targets give one
    // event here and three there.
    onComplete.Raise();
}

void TweenAction::StopTween() {
    // The list is emptied before the first kill, so the loop runs over its own copy and
    // activeTweens can be refilled meanwhile.
    for (const Tween& tween : std::exchange(activeTweens, {})) tween.Kill();
}

std::vector<Component::Doubt> TweenAction::FindDoubts() const {
    if (tweenType != TweenType::Rotate) return {};
    // Being const, this cannot fill `targets` as BeginPlay does, so it builds the same default in
    // a local list.
    const std::vector<Ref<SceneObject>> turned = targets.empty() ? std::vector<Ref<SceneObject>>{Owner()} : targets;
    const GoalRule rule{fromValue, relative};
    for (const auto& target : turned) {
        if (!target) continue;
        const Vec3 start = target->LocalEulerAngles();
        // A single turn begins where its relative goal counts from, hence `start` twice. Only the
        // first doubtful target is reported.
        const std::string doubt = rule.TurnDoubt(start, targetVector, start, Turning());
        if (!doubt.empty()) return {{fmt::format("{} {}", target->Name(), doubt), "targetVector"}};
    }
    return {};
}

bool TweenAction::IsAnyTweenPlaying() {
    // Finished tweens are dropped here, which keeps the list from holding them until the next
    // stop.
    std::erase_if(activeTweens, [](const Tween& tween) { return !tween.IsActive(); });
    return std::ranges::any_of(activeTweens, &Tween::IsPlaying);
}

// Tells whether the caller may go on. A refused call changes nothing and raises nothing. Otherwise
// the old tweens are killed before the new ones read their starting values.
bool TweenAction::BeginPlay() {
    if (ignoreTriggerWhilePlaying && IsAnyTweenPlaying()) return false;
    StopTween();
    if (targets.empty()) targets.emplace_back(Owner());
    onStart.Raise();
    // A listener of onStart may have destroyed this component, and the caller must then not build
    // tweens on it.
    return !IsDestroyed();
}

Tween TweenAction::MakeTween(const Ref<SceneObject>& target, Vec3 goal, float seconds) const {
    const GoalRule rule{fromValue, relative};
    if (tweenType == TweenType::Fade) {
        const Opacity opacity = FindOpacity(*target);
        return opacity.holder ? rule.Fade(opacity.holder, *opacity.alpha, targetAlpha, seconds) : Tween();
    }
    if (tweenType == TweenType::Move && useSeparateAxes) return MoveSeparateAxes(target, goal, seconds);
    return rule.Transform(target, tweenType, goal, seconds, Turning());
}

// Only x and y can be chosen; z stays as it is. With a goal of (3, 4, 5) and affectY off, x goes
// to 3 and nothing else moves.
Tween TweenAction::MoveSeparateAxes(const Ref<SceneObject>& target, Vec3 goal, float seconds) const {
    const GoalRule rule{fromValue, relative};
    Sequence axes(target);
    if (affectX) axes.Join(rule.MoveAxis(target, 0, goal.x, seconds).SetEase(ease));
    if (affectY) axes.Join(rule.MoveAxis(target, 1, goal.y, seconds).SetEase(ease));
    return axes;
}

// Must choose its case in the same order as MakeTween, or an instant play would end elsewhere than
// a played one.
void TweenAction::JumpToEnd(const Ref<SceneObject>& target, Vec3 goal) const {
    const GoalRule rule{fromValue, relative};
    if (tweenType == TweenType::Fade) {
        if (const Opacity opacity = FindOpacity(*target); opacity.holder) rule.FinishFade(*opacity.alpha, targetAlpha);
    } else if (tweenType == TweenType::Move && useSeparateAxes) {
        if (affectX) rule.FinishMoveAxis(*target, 0, goal.x);
        if (affectY) rule.FinishMoveAxis(*target, 1, goal.y);
    } else {
        rule.FinishTransform(*target, tweenType, goal);
    }
}

}  // namespace Brackwood
