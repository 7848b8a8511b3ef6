#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Brackwood {

class Component;
struct RoutineState;

/// What a routine waits for; made by the functions below and given to `co_await`.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        return Suspend(*frame.promise().state, frame);
    }
    void await_resume() const {}

private:
    bool Suspend(RoutineState& state, std::coroutine_handle<> frame);

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// Goes on after this frame has been drawn.
Wait EndOfFrame();
/// Game time; at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Tested at once and then each frame. Capture by reference: `co_await Until([&] { return load->IsDone(); })`.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: GCC 12 destroys a lambda inside a co_await twice");
    return Wait(std::function<bool()>(condition));
}

/// The return type of a script that waits. Hand it to `StartRoutine`, or `co_await` it from another routine, as a
/// part of which it then runs and stops.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Hands control back to the routine that waits for this one.
        struct Finish {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> frame) const noexcept {
                return frame.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const;
    void await_resume() const;

private:
    friend struct RoutineState;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// A started routine. An empty handle is simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that is executing goes on to its next wait and ends there.
    void Stop() const;
    /// `co_await handle.Finished()`.
    Wait Finished() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// The scheduler. Components reach it through `StartRoutine`; the application steps it.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAllOf(const Component& owner);
void Update();
void EndFrame();

}  // namespace Routines

}  // namespace Brackwood
