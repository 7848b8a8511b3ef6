/*
 * Implements the handles through which callers set up, stop and await timelines. Setters change
 * the shared timeline, skip an empty handle and return the handle for chaining. A `Sequence` is
 * the same kind of handle over a `SequenceTimeline`; its methods work out where a child starts and
 * leave the placing to `SequenceTimeline::Insert`.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/timeline.h"

namespace Brackwood {
namespace {

SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
    // The cast is unchecked: it holds because a `Sequence` is either empty or made with a
    // `SequenceTimeline`. A null pointer stays null, which `Join` relies on.
    return static_cast<SequenceTimeline*>(timeline.get());
}

}  // namespace

const Tween& Tween::SetEase(Ease ease) const {
    if (timeline) timeline->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (timeline) timeline->delay = std::max(seconds, 0.f);
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    if (!timeline) return *this;
    // Every negative count becomes `kEndless`, the one value that `Length` and `PassAt` test for;
    // 0 becomes a single pass.
    timeline->loops = count < 0 ? kEndless : std::max(count, 1);
    timeline->loopType = type;
    return *this;
}

const Tween& Tween::SetRelative(bool relative) const {
    if (timeline) timeline->relative = relative;
    return *this;
}

const Tween& Tween::SetRealTime(bool realTime) const {
    if (timeline) timeline->realTime = realTime;
    return *this;
}

const Tween& Tween::SetSpeed(float speed) const {
    // Speed 0 pauses, and negative speeds are raised to it.
    if (timeline) timeline->speed = std::max(speed, 0.f);
    return *this;
}

const Tween& Tween::SetKeptAlive() const {
    if (timeline) timeline->keptAlive = true;
    return *this;
}

Event<>& Tween::Callbacks(Moment moment) const {
    // Needs a timeline; `Listen` checks for one first.
    return timeline->callbacks.at(static_cast<size_t>(moment));
}

bool Tween::IsActive() const {
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !timeline->complete;
}

void Tween::Kill(bool complete) const {
    // A callback on the way may assign to this very handle.
    const auto doomed = timeline;
    if (!doomed) return;
    // The jump must come before the kill, since a killed timeline ignores `Seek`.
    if (complete && std::isfinite(doomed->Length())) doomed->Seek(doomed->Length(), 0);
    doomed->Kill();
}

Wait Tween::Finished() const {
    // The copied handle keeps the timeline alive for the wait, which also ends when the target is
    // destroyed.
    return Wait([tween = *this] { return !tween.IsPlaying(); });
}

// It is playing already, so fill it before the next `Update`: a sequence still empty then is
// complete at once and killed.
Sequence::Sequence(const Ref<Object>& owner) : Tween(Timeline::Play(std::make_shared<SequenceTimeline>(owner))) {}

const Sequence& Sequence::Append(const Tween& tween) const {
    if (!timeline) return *this;
    // Remembers the start for a later `Join`: after 2 seconds of content, the appended tween and
    // those joined to it start at 2.
    AsSequence(timeline)->lastAppendedAt = timeline->duration;
    return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
    if (auto* sequence = AsSequence(timeline)) sequence->Insert(sequence->lastAppendedAt, tween.timeline);
    return *this;
}

const Sequence& Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (timeline) AsSequence(timeline)->Insert(std::max(atSeconds, 0.f), tween.timeline);
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (!timeline) return *this;
    // A `Join` after a pause starts together with the pause, not after it.
    AsSequence(timeline)->lastAppendedAt = timeline->duration;
    timeline->duration += std::max(seconds, 0.f);
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    // A callback is a child of no length that runs it on completion, so it keeps its place among
    // the other children.
    return timeline ? Append(Tweens::DelayedCall(timeline->target, 0, std::move(callback))) : *this;
}

const Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return timeline ? Insert(atSeconds, Tweens::DelayedCall(timeline->target, 0, std::move(callback))) : *this;
}

float Sequence::Duration() const {
    return timeline ? static_cast<float>(timeline->duration) : 0;
}

Tween Tweens::DelayedCall(const Ref<Object>& owner, float seconds, std::function<void()> callback) {
    // The pause gives an otherwise empty sequence its length. The shared list keeps it alive after
    // this temporary handle is gone.
    return Sequence(owner).AppendInterval(seconds).OnComplete(owner.Get(), std::move(callback));
}

}  // namespace Brackwood
