/*
 * Runs the timelines behind tween handles. `Tweens::Update` advances each one that stands alone;
 * `Advance` takes off the delay and `Seek` works out passes, callbacks and completion, then has
 * the subclass show a moment. A value timeline writes an eased value through its setter, while a
 * sequence seeks its children, which therefore leave the shared list. Callbacks may kill or add
 * timelines at any point, so liveness is checked again after they run.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Brackwood {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;

struct Playing {
    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace

Timeline::Timeline(Ref<Object> target, double duration, Ease ease)
    : target(std::move(target)), duration(std::max(duration, 0.0)), ease(ease) {}

// The list and the returned handle share ownership, so a tween plays on when its handle is
// dropped.
Tween Timeline::Play(std::shared_ptr<Timeline> timeline) {
    return Tween(Service<Playing>().timelines.emplace_back(std::move(timeline)));
}

double Timeline::Length() const {
    return loops == kEndless ? kForever : duration * loops;
}

void Timeline::Advance(double seconds) {
    // The clock includes the delay, so speed scales the wait too: at speed 2, a delay of 1 is over
    // after half a second.
    clock += seconds * speed;
    if (clock + kTimeSlack >= delay) Seek(std::max(clock - delay, 0.0), 0);
}

// Moves to a time counted over all passes. Forwards, it stops at the end of each pass it crosses;
// backwards, it jumps straight to the right pass without `Loop` callbacks. With a duration of 0.5,
// going from 0.4 to 1.2 raises `Loop` twice and then shows 0.2 of pass 2.
void Timeline::Seek(double time, int increment) {
    time = time + kTimeSlack >= Length() ? Length() : time;
    // Staying in place does nothing, except on the first call, which must still raise `Start` and
    // show the beginning.
    if (!IsAlive() || (started && time == position && (complete || time < Length()))) return;
    const bool backwards = time < std::exchange(position, time);
    if (!std::exchange(started, true)) Raise(Tween::Moment::Start);

    const int goalPass = PassAt(time);
    if (backwards) {
        complete = false;
        pass = goalPass;
    }
    while (pass < goalPass && IsAlive()) {
        ShowInPass(duration, increment);
        Raise(Tween::Moment::Loop);
        // The callback may have killed this timeline or, through a nested `Seek`, taken it to its
        // end.
        if (!IsAlive() || complete) return;
        ++pass;
        // A yoyo pass runs back from where the last one stopped; the other types first return to
        // the start, which also readies a sequence's children to play again.
        if (loopType != LoopType::Yoyo) ShowStart(increment + (loopType == LoopType::Incremental ? pass : 0));
    }
    if (!IsAlive()) return;
    // The end is shown as exactly `duration`, free of rounding. Pass 0 skips the subtraction
    // because an endless child makes `duration` infinite, and 0 times infinity is not a number.
    ShowInPass(time == Length() ? duration : pass == 0 ? time : time - pass * duration, increment);
    Raise(Tween::Moment::Update);

    // Only the first arrival at the end gets past this. The loop above leaves out the last pass,
    // so its `Loop` is raised here: three passes give two there and one here.
    if (time < Length() || !IsAlive() || std::exchange(complete, true)) return;
    Raise(Tween::Moment::Loop);
    Raise(Tween::Moment::Complete);
}

int Timeline::PassAt(double time) const {
    const int lastPass = loops == kEndless ? std::numeric_limits<int>::max() : loops - 1;
    if (time == Length()) return lastPass;
    // Without a duration there is nothing to divide by: an endless timeline stays in pass 0, a
    // finite one is in its last.
    const double passesDone = duration > 0 ? std::floor(time / duration) : loops == kEndless ? 0 : lastPass;
    return static_cast<int>(std::min<double>(passesDone, lastPass));
}

void Timeline::ShowInPass(double time, int increment) {
    // Odd yoyo passes run backwards: with a duration of 2, 0.5 into pass 1 shows 1.5.
    const bool returning = loopType == LoopType::Yoyo && pass % 2 == 1;
    Show(returning ? duration - time : time, increment + (loopType == LoopType::Incremental ? pass : 0));
}

void Timeline::Rewind(int increment) {
    // Clearing `started` lets `Start` be raised again in the next pass. A child that never started
    // has nothing to put back.
    if (!IsAlive() || !std::exchange(started, false)) return;
    position = 0;
    pass = 0;
    complete = false;
    ShowStart(increment);
}

void Timeline::Raise(Tween::Moment moment) {
    if (IsAlive()) Guard(target.Get(), [&] { callbacks.at(static_cast<size_t>(moment)).Raise(); });
}

ValueTimeline::ValueTimeline(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 goal,
                             float seconds)
    : Timeline(std::move(target), seconds, Ease::OutQuad), get(std::move(get)), set(std::move(set)), goal(goal) {}

void ValueTimeline::Show(double time, int increment) {
    // The start is read once and survives `Rewind`, so a relative goal is not added to it again on
    // later passes.
    if (!std::exchange(hasStart, true)) {
        start = get();
        if (relative) {
            goal += start;
        } else if (shortestAngles) {
            for (int axis = 0; axis < 3; ++axis) goal[axis] = start[axis] + DeltaAngle(start[axis], goal[axis]);
        }
    }
    // Without a duration the value goes straight to its goal, which avoids dividing by zero.
    Apply(duration > 0 ? Evaluate(ease, static_cast<float>(time / duration)) : 1, increment);
}

void ValueTimeline::ShowStart(int increment) {
    // Before the first `Show`, `start` is only a placeholder and must not be written.
    if (hasStart) Apply(0, increment);
}

void ValueTimeline::Apply(float progress, int increment) const {
    if (shape) return set(shape(start, goal - start, progress));
    // Each increment adds one whole change: from 10 to 15, progress 0.5 with increment 2 gives
    // 22.5. A custom shape ignores increments.
    progress += static_cast<float>(increment);
    set(progress == 1 ? goal : LerpUnclamped(start, goal, progress));
}

SequenceTimeline::SequenceTimeline(Ref<Object> owner) : Timeline(std::move(owner), 0, Ease::Linear) {}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> child) {
    // Marking the child as nested makes `Update` drop it from the shared list, so that it is not
    // stepped twice. An empty child, or one already in a sequence, is ignored.
    if (!child || std::exchange(child->nested, true)) return;
    // Delay and length are read only here, so later changes to them do not move the entry. At time
    // 1, a child with delay 0.5 and length 2 starts at 1.5 and stretches the sequence to at least
    // 3.5.
    const double start = time + child->delay;
    duration = std::max(duration, start + child->Length());
    // The upper bound keeps children with equal starts in the order of insertion.
    entries.insert(std::ranges::upper_bound(entries, start, {}, &Entry::start), {start, std::move(child)});
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    // Nothing else steps the children, so one left alive midway would keep its handle playing and
    // a wait on it would not end.
    for (const Entry& entry : entries) entry.child->Kill();
}

void SequenceTimeline::Show(double time, int increment) {
    if (ease != Ease::Linear && duration > 0 && duration < kForever) {
        // Some eases overshoot, and the clamp keeps the playhead within the pass.
        time = Clamp01(Evaluate(ease, static_cast<float>(time / duration))) * duration;
    }
    if (time < playhead) {
        playhead = time;
        // Going back, later children are undone first. Where two move the same value, the earlier
        // one then writes last and wins.
        for (size_t index = entries.size(); index-- > 0 && IsAlive();) {
            const Entry entry = entries[index];
            time < entry.start ? entry.child->Rewind(increment) : entry.child->Seek(time - entry.start, increment);
        }
        return;
    }
    // Stopping at every start and end keeps the order of values and callbacks, however long the frame.
    do {
        playhead = std::min(time, NextTurningPoint());
        for (size_t index = 0; index < entries.size() && IsAlive(); ++index) {
            // A copy, because a callback may insert into this sequence and move the entries.
            const Entry entry = entries[index];
            if (playhead + kTimeSlack < entry.start) break;
            entry.child->Seek(std::max(playhead - entry.start, 0.0), increment);
        }
    } while (playhead < time && IsAlive());
}

void SequenceTimeline::ShowStart(int increment) {
    playhead = 0;
    for (size_t index = entries.size(); index-- > 0;) entries[index].child->Rewind(increment);
}

double SequenceTimeline::NextTurningPoint() const {
    double next = kForever;
    for (const Entry& entry : entries) {
        for (const double moment : {entry.start, entry.start + entry.child->Length()}) {
            // Strictly later than the playhead, or the loop in `Show` would stay at the same
            // moment.
            if (moment > playhead) next = std::min(next, moment);
        }
    }
    return next;
}

void Tweens::Kill(const Ref<Object>& target, bool complete) {
    if (!target) return;
    const auto& timelines = Service<Playing>().timelines;
    // Killed timelines stay in the list until the end of `Update`, so this may run from a callback
    // without shifting its indices.
    for (size_t index = 0, count = timelines.size(); index < count; ++index) {
        if (timelines[index]->target == target && !timelines[index]->nested) Tween(timelines[index]).Kill(complete);
    }
}

void Tweens::Update() {
    auto& timelines = Service<Playing>().timelines;
    // Tweens that callbacks start on the way begin with the next frame.
    for (size_t index = 0, count = timelines.size(); index < count; ++index) {
        // Refers to the timeline, not to its slot in the list, and so stays valid when a callback
        // starts a tween and the list grows.
        Timeline& timeline = *timelines[index];
        if (timeline.nested || timeline.complete) continue;
        const bool sound = Guard(timeline.target.Get(),
                                 [&] { timeline.Advance(timeline.realTime ? Time::RealDelta() : Time::Delta()); });
        if (!sound || (timeline.complete && !timeline.keptAlive)) timeline.Kill();
    }
    std::erase_if(timelines, [](const auto& timeline) { return timeline->nested || !timeline->IsAlive(); });
}

}  // namespace Brackwood
