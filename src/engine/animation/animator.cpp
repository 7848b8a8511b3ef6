/*
 * Plays one clip at a time: each step moves the clock, poses the tracks and raises the events that
 * the clock has passed. Every change of state goes through Enter, which counts it in `entries`.
 * Posing and events can run code that changes the state in mid-step, so Advance compares that
 * count and stops working on the old state once it differs. Triggers are only noted when set and
 * take effect at the start of the next step.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"

namespace Brackwood {

void Animator::Describe(Type<Animator>& type) {
    using Self = Animator;
    type.Field("states", &Self::states)
        .Field("speed", &Self::speed)
        .Operation("Play", &Self::Play)
        .Operation("PlayAt", &Self::PlayAt)
        .Operation("SetTrigger", &Self::SetTrigger);
}

void Animator::UpdateAll() {
    for (Animator* animator : Service<LiveList<Animator>>().Get()) {
        if (animator->IsActiveAndEnabled())
            Guard(animator, [&] { animator->Advance(Time::Delta() * animator->speed); });
    }
}

// Advance enters the following state without checking the index, so an unknown name has to be
// reported here.
std::string Animator::FindFault() const {
    for (const AnimationClip& state : states) {
        if (!state.next.empty() && IndexOf(state.next) < 0) return "there is no state '" + state.next + "'";
    }
    return {};
}

// Rest poses are taken here, before any track has been applied. A length that is not positive
// becomes the time of the last key or event.
void Animator::OnCreate() {
    for (AnimationClip& state : states) {
        float end = 0;
        for (AnimationTrack& track : state.tracks) {
            track.RememberRestPose();
            end = std::max(end, track.EndTime());
        }
        // Events are raised in list order and the last one is read as the latest, so they must be
        // sorted. Events at the same time keep their given order.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::at);
        if (!state.events.empty()) end = std::max(end, state.events.back().at);
        if (state.length <= 0) state.length = end;
    }
}

// Merely switched off, it goes on later from where it stood.
void Animator::OnDisable() {
    if (Owner()->IsActiveInHierarchy()) return;
    triggered = -1;
    Enter(0, 0);
}

void Animator::Play(const std::string& stateName) {
    PlayAt(stateName, 0);
}

void Animator::PlayAt(const std::string& stateName, float normalisedTime) {
    const int state = IndexOf(stateName);
    if (state < 0) return Log::Warning("{}: the animator has no state '{}'", Owner()->Path(), stateName);
    Enter(state, Clamp01(normalisedTime) * states[state].length);
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto state = std::ranges::find(states, trigger, &AnimationClip::trigger);
    if (state == states.end()) return Log::Warning("{}: the animator has no trigger '{}'", Owner()->Path(), trigger);
    // Only one trigger is kept: a second one set before the next step replaces the first.
    triggered = static_cast<int>(state - states.begin());
}

const AnimationClip* Animator::CurrentState() const {
    return states.empty() ? nullptr : &states[current];
}

int Animator::IndexOf(const std::string& stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimationClip::name);
    return state == states.end() ? -1 : static_cast<int>(state - states.begin());
}

void Animator::Enter(int state, float startTime) {
    current = state;
    time = startTime;
    // Events are raised when later than this mark. Starting at 0 uses -1 so that an event at 0
    // still fires; starting at 0.5 passes over an event at exactly 0.5.
    raisedUpTo = startTime > 0 ? startTime : -1;
    posedAtEnd = false;
    ++entries;
}

void Animator::Advance(float seconds) {
    // This comes before the check for a finished state, so a trigger also wakes an animator that
    // rests at its end.
    if (triggered >= 0) Enter(std::exchange(triggered, -1), 0);
    if (states.empty() || posedAtEnd) return;
    const AnimationClip& state = states[current];
    const int entry = entries;
    time += seconds;

    // One long step may cover several passes: with length 1, going from 0.9 by 1.3 gives 2.2,
    // which finishes two passes and leaves 0.2. A length of 0 is kept out because the loop would
    // never end.
    while (state.loop && state.length > 0 && time >= state.length) {
        RaiseEventsUpTo(state.length);
        if (entries != entry) return;
        time -= state.length;
        raisedUpTo = -1;
    }
    const float shown = std::min(time, state.length);
    for (const AnimationTrack& track : state.tracks) track.Apply(shown);
    // Applying a track can hide the animator's own object, and OnDisable then enters the first
    // state; the old state's events must not follow.
    if (entries == entry) RaiseEventsUpTo(shown);
    if (entries != entry || time < state.length) return;

    posedAtEnd = true;
    // The next state starts at 0 and is first posed in the following step; time beyond the end is
    // dropped. Without a next state the pose holds until something calls Enter.
    if (!state.next.empty()) Enter(IndexOf(state.next), 0);
}

void Animator::RaiseEventsUpTo(float end) {
    // The mark moves before any event runs, so a handler that steps the animator again does not
    // raise the same events twice.
    const float begin = std::exchange(raisedUpTo, end);
    const int entry = entries;
    for (const AnimationEvent& event : states[current].events) {
        if (entries == entry && event.at > begin && event.at <= end) event.calls.Raise();
    }
}

}  // namespace Brackwood
