#include "engine/scene/trigger.h"

#include "engine/scene/type.h"

namespace Brackwood {

void Trigger::Describe(Type<Trigger>& type) {
    using Self = Trigger;
    type.Field("when", &Self::when)
        .Field("delay", &Self::delay)
        .Bindable("calls", &Self::calls)
        .Operation("Fire", &Self::Fire);
}

// The first showing waits for the start step, by which time the whole scene is awake and what should be hidden is.
void Trigger::OnEnable() {
    if (hasStarted && when == Moment::Shown) Fire();
}

void Trigger::OnStart() {
    hasStarted = true;
    if (when != Moment::Called) Fire();
}

void Trigger::Fire() {
    if (!IsActiveAndEnabled()) return;
    if (delay > 0) {
        StartRoutine(RaiseLater());
    } else {
        calls.Raise();
    }
}

Routine Trigger::RaiseLater() {
    co_await Seconds(delay);
    calls.Raise();
}

}  // namespace Brackwood
