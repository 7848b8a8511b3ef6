/*
 * Declares a component that pulses its object's scale, with a range and duration that can change
 * at run time.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Lets its object swell and shrink without end.
class PulseScaleLoop : public Component {
public:
    static void Describe(Type<PulseScaleLoop>& type);

    void StartPulse();
    void StopPulse(bool resetScale);
    void SetRange(float newMin, float newMax, bool restart);
    void SetDuration(float newDuration, bool restart);

    // Multiplies the base scale: an object of size 2 pulses between 2 and 2.2 by default.
    float minScale = 1;
    float maxScale = 1.1f;
    float duration = 0.5f;
    Ease ease = Ease::InOutSine;
    bool useUnscaledTime = true;
    bool playOnEnable = true;
    bool restoreBaseScaleOnStop = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Read in OnCreate, before a pulse can alter the scale.
    Vec3 baseScale{1};
    Tween pulseTween;
};

}  // namespace Brackwood
