#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// Raises a bound event when its object starts or is shown, or when it is told to, at once or after a delay.
class Trigger : public Component {
public:
    static void Describe(Type<Trigger>& type);

    enum class Moment { Start, Shown, Called };
    friend constexpr const char* EnumNames(Moment) { return "Start Shown Called"; }

    /// Does nothing while the object is hidden, and hiding it cancels a delayed raise.
    void Fire();

    Moment when = Moment::Shown;
    float delay = 0;
    Event<> calls;

private:
    void OnEnable() override;
    void OnStart() override;
    Routine RaiseLater();

    bool hasStarted = false;
};

}  // namespace Brackwood
