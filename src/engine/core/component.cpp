/*
 * Tracks which life-cycle steps a component has had and runs them through Guard, so that a
 * std::exception from one is logged and goes no further.
 */
#include "engine/core/component.h"

#include "engine/core/guard.h"
#include "engine/core/world.h"

namespace Brackwood {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    World::NoteChange(*owner);
    SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || owner->dying) return {};
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on a hidden object", owner->Path());
        return {};
    }
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAllOf(*this);
}

void Component::RunStep(void (Component::*step)()) {
    Guard(this, [&] { (this->*step)(); });
}

void Component::CreateOnce() {
    if (created || dying || owner->dying) return;
    // Set before the step runs, so that a call back into here from OnCreate does not run it again.
    created = true;
    RunStep(&Component::OnCreate);
}

void Component::SyncEnabled() {
    const bool due = created && !dying && IsActiveAndEnabled();
    if (due == running) return;
    // Also set first: if OnEnable calls SetEnabled(false), the nested call sees a running
    // component and runs OnDisable.
    running = due;
    World::NoteChange(*owner);
    RunStep(due ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyStep() {
    // OnDestroy runs at most once, and only for a component whose OnCreate was begun.
    if (std::exchange(created, false)) RunStep(&Component::OnDestroy);
}

}  // namespace Brackwood
