#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// A portrait that blinks a few times when it is touched.
class EdmundPaintingPuzzle : public Component {
public:
    static void Describe(Type<EdmundPaintingPuzzle>& type);

    void StartBlinkEyes();

    Ref<SceneObject> closedEyesGO;
    int timesToBlink = 3;
    float blinkDuration = 0.5f;

private:
    Routine BlinkEyes();

    RoutineHandle blinking;
};

}  // namespace Brackwood
