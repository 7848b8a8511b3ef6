#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class Animator;

/// A portrait that waves its arm a few times when it is touched.
class BertholdPaintingPuzzle : public Component {
public:
    static void Describe(Type<BertholdPaintingPuzzle>& type);

    void StartWaveArm();

    Ref<Animator> armAnim;
    int timesToWaveArm = 3;
    float delayBetweenWaves = 0.5f;

private:
    Routine WaveArm();

    RoutineHandle armRoutine;
};

}  // namespace Brackwood
