#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// The sample bedroom's portrait: a press knocks it askew, and after a moment it rights itself.
class SwingOnPress : public Component {
public:
    static void Describe(Type<SwingOnPress>& type);

    float degrees = 12;
    float swingSeconds = 0.4f;
    float restSeconds = 1;

private:
    void OnUpdate() override;
    Routine Swing();

    RoutineHandle swinging;
};

}  // namespace Brackwood
