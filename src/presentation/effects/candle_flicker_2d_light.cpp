/*
 * Makes a light waver around its resting values and its object's scale pulse. OnUpdate steps one
 * Waver for the intensity and one for the outer radius, while the scale runs on an endless tween.
 * RecordBases stores the resting values on enabling and OnDisable puts them back, so that the next
 * enabling does not take a wavered value for the resting one.
 */
#include "presentation/effects/candle_flicker_2d_light.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light_2d.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kSlowestPace = 0.001f;
constexpr float kShortestStepSeconds = 0.001f;

}  // namespace

void CandleFlicker2DLight::Describe(Type<CandleFlicker2DLight>& type) {
    using Self = CandleFlicker2DLight;
    type.Field("light2D", &Self::light2D)
        .Field("animateIntensity", &Self::animateIntensity)
        .Field("intensityMultiplierRange", &Self::intensityMultiplierRange)
        .Field("intensityStepDurationRange", &Self::intensityStepDurationRange)
        .Field("intensityEase", &Self::intensityEase)
        .Field("animateOuterRadius", &Self::animateOuterRadius)
        .Field("outerRadiusMultiplierRange", &Self::outerRadiusMultiplierRange)
        .Field("radiusStepDurationRange", &Self::radiusStepDurationRange)
        .Field("radiusEase", &Self::radiusEase)
        .Field("animateScale", &Self::animateScale)
        .Field("scalePulseAmount", &Self::scalePulseAmount)
        .Field("scalePulseHalfDurationRange", &Self::scalePulseHalfDurationRange)
        .Field("scaleEase", &Self::scaleEase);
}

void CandleFlicker2DLight::OnCreate() {
    if (!light2D) light2D = GetComponent<Light2D>();
    RecordBases();
}

void CandleFlicker2DLight::OnEnable() {
    if (!light2D) return;
    RecordBases();
    // Begin leaves the step's length at 0, so the first Advance picks a goal at once and eases to
    // it from the present value.
    intensity.Begin(light2D->intensity);
    radius.Begin(light2D->outerRadius);
    if (animateScale) StartScalePulse();
}

void CandleFlicker2DLight::OnUpdate() {
    if (!light2D) return;
    if (animateIntensity) {
        light2D->intensity =
            intensity.Advance(baseIntensity, intensityMultiplierRange, intensityStepDurationRange, intensityEase);
    }
    if (animateOuterRadius) {
        light2D->outerRadius =
            radius.Advance(baseOuterRadius, outerRadiusMultiplierRange, radiusStepDurationRange, radiusEase);
    }
}

float CandleFlicker2DLight::Waver::Advance(float base, Vec2 multiplierRange, Vec2 durationRange, Ease ease) {
    elapsed += Time::Delta();
    // A long frame may cover several steps, and the time left over carries on: 0.12 s into a step
    // of 0.1 s is 0.02 s into the next.
    while (elapsed >= seconds) {
        elapsed -= seconds;
        from = goal;
        goal = base * Random::Range(multiplierRange);
        // The lower bound makes each new step use up time, so the loop ends, and it keeps the
        // division below from dividing by zero.
        seconds = std::max(Random::Range(durationRange), kShortestStepSeconds);
    }
    return glm::mix(from, goal, Evaluate(ease, elapsed / seconds));
}

void CandleFlicker2DLight::OnDisable() {
    scaleTween.Kill();
    Owner()->SetLocalScale(baseScale);
    if (!light2D) return;
    light2D->intensity = baseIntensity;
    light2D->outerRadius = baseOuterRadius;
}

void CandleFlicker2DLight::RecordBases() {
    baseScale = Owner()->LocalScale();
    if (!light2D) return;
    baseIntensity = light2D->intensity;
    baseOuterRadius = light2D->outerRadius;
}

void CandleFlicker2DLight::StartScalePulse() {
    const float firstHalf = Random::Range(scalePulseHalfDurationRange);
    const auto changePace = [this, firstHalf] {
        const float nextHalf = Random::Range(scalePulseHalfDurationRange);
        // The tween keeps its first length, so its speed is what gives the next half a length of
        // its own: 0.6 s first and 0.9 s next make a speed of about 0.67. The lower bound keeps a
        // first half of 0 from stopping the pulse.
        if (nextHalf > 0) scaleTween.SetSpeed(std::max(firstHalf / nextHalf, kSlowestPace));
    };
    scaleTween = Tweens::Scale(Owner(), baseScale * (1 + std::max(scalePulseAmount, 0.f)), firstHalf)
                     .SetEase(scaleEase)
                     .SetLoops(kEndless, LoopType::Yoyo)
                     .OnLoop(this, changePace);
}

}  // namespace Brackwood
