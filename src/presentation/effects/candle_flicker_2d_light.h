#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class Light2D;

/// Lets a candle's light waver and its flame breathe, for as long as it is enabled.
class CandleFlicker2DLight : public Component {
public:
    static void Describe(Type<CandleFlicker2DLight>& type);

    /// The one on its own object when empty. Without one, nothing moves.
    Ref<Light2D> light2D;
    bool animateIntensity = true;
    Vec2 intensityMultiplierRange{0.92f, 1.06f};
    Vec2 intensityStepDurationRange{0.06f, 0.18f};
    Ease intensityEase = Ease::InOutSine;
    bool animateOuterRadius = false;
    Vec2 outerRadiusMultiplierRange{0.98f, 1.03f};
    Vec2 radiusStepDurationRange{0.1f, 0.25f};
    Ease radiusEase = Ease::InOutSine;
    bool animateScale = true;
    float scalePulseAmount = 0.03f;
    Vec2 scalePulseHalfDurationRange{0.55f, 0.95f};
    Ease scaleEase = Ease::InOutSine;

private:
    /// A value that eases from one random goal to the next. It is stepped by hand, not by a tween for each goal, so
    /// that a lit room allocates nothing from frame to frame.
    struct Waver {
        float from = 0;
        float goal = 0;
        float seconds = 0;
        float elapsed = 0;

        void Begin(float value) { *this = {value, value}; }
        float Advance(float base, Vec2 multiplierRange, Vec2 durationRange, Ease ease);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void RecordBases();
    void StartScalePulse();

    float baseIntensity = 0;
    float baseOuterRadius = 0;
    Vec3 baseScale{1};
    Waver intensity;
    Waver radius;
    Tween scaleTween;
};

}  // namespace Brackwood
