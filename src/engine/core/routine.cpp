/*
 * Runs coroutines as scripts that belong to components. Starting one registers its state with the
 * scheduler and runs it up to its first wait. A wait records in that state which frame to resume
 * and when, and the two scheduler steps later resume what is due. A nested routine shares the
 * state of its root, so the whole chain waits, fails and stops as one entry.
 */
#include "engine/core/routine.h"

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/service.h"

namespace Brackwood {
namespace {

/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kTimeSlack = 1e-5;

}  // namespace

struct RoutineState {
    // A routine is created suspended, so the root frame itself is the first thing to resume. The
    // promise needs `state` before that, as waits find the scheduler entry through it.
    RoutineState(Component& owner, Routine routine) : owner(&owner), root(std::move(routine)), waiting(root->frame) {
        root->frame.promise().state = this;
    }

    bool IsDue(bool atEndOfFrame) const {
        if (atEndOfFrame != (kind == Wait::Kind::EndOfFrame)) return false;
        if (atEndOfFrame) return true;
        // A wait begun in this frame is not due yet, so even Seconds(0) lasts until the next one.
        if (Time::Frame() == waitingSince) return false;
        switch (kind) {
            case Wait::Kind::Seconds: return Time::Now() + kTimeSlack >= deadline;
            case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeSlack >= deadline;
            case Wait::Kind::Condition: return condition();
            default: return true;
        }
    }

    void Resume() {
        executing = true;
        waiting.resume();
        executing = false;
        // Copied out first, because Stop() destroys the frame that holds it. Rethrown last, so
        // that the caller's Guard meets a state already tidied up.
        const std::exception_ptr failure = root->frame.promise().failure;
        if (stopped || root->frame.done()) Stop();
        if (failure) std::rethrow_exception(failure);
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs; Resume() calls Stop() again once
        // control is back.
        if (!executing) root.reset();
    }

    // Valid for as long as the routine is not stopped: destroying a component stops its routines.
    const Component* owner;
    std::optional<Routine> root;
    // The innermost suspended frame, which may belong to a nested routine and not to `root`.
    std::coroutine_handle<> waiting;
    Wait::Kind kind = Wait::Kind::NextFrame;
    std::int64_t waitingSince = 0;
    double deadline = 0;
    std::function<bool()> condition;
    bool executing = false;
    bool stopped = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> routines;
};

// Entries are erased only after the loop, so indexes hold while routines start and stop others.
// The reference outlives a growing vector because the state lives on the heap.
void ResumeDue(bool atEndOfFrame) {
    auto& routines = Service<Scheduler>().routines;
    // Routines started on the way have had their turn already.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        RoutineState& routine = *routines[index];
        if (routine.stopped) continue;
        const bool sound = Guard(routine.owner, [&] {
            // Testing a condition may itself stop the routine and destroy its frame, hence the
            // second look at `stopped`.
            if (routine.IsDue(atEndOfFrame) && !routine.stopped) routine.Resume();
        });
        if (!sound) routine.Stop();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

}  // namespace

bool Wait::Suspend(RoutineState& state, std::coroutine_handle<> frame) {
    // Returning false lets the coroutine run on without suspending. A stopped routine suspends
    // regardless, so that Resume() can end it here.
    if (kind == Kind::Condition && !state.stopped && condition()) return false;
    state.waiting = frame;
    state.kind = kind;
    state.waitingSince = Time::Frame();
    // Seconds(0.5) at time 2 gives 2.5. Kinds without a time store a deadline that IsDue() does
    // not read.
    state.deadline = (kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds;
    state.condition = condition;
    return true;
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

// Returning `frame` starts the nested routine at once; its final suspend hands control back to
// `caller`.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) const {
    frame.promise().state = caller.promise().state;
    frame.promise().caller = caller;
    return frame;
}

// Passes a nested failure on to the waiting routine, which may catch it.
void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

Wait RoutineHandle::Finished() const {
    // The copied handle is weak, so waiting does not keep the other routine's state alive.
    return Wait([handle = *this] { return !handle.IsRunning(); });
}

namespace Routines {

RoutineHandle Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    // Registered before the first run, so that StopAllOf() finds it even from within that run.
    Service<Scheduler>().routines.push_back(state);
    Guard(&owner, [&] { state->Resume(); });
    return RoutineHandle(state);
}

// Leaves the entries in the list, so ResumeDue() can be walking it meanwhile.
void StopAllOf(const Component& owner) {
    for (const auto& routine : Service<Scheduler>().routines) {
        if (routine->owner == &owner) routine->Stop();
    }
}

void Update() {
    ResumeDue(false);
}

void EndFrame() {
    ResumeDue(true);
}

}  // namespace Routines

}  // namespace Brackwood
