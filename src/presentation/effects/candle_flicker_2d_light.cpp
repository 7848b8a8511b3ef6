#include "presentation/effects/candle_flicker_2d_light.h"

#include "engine/core/random.h"
#include "engine/render/light_2d.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kSlowestPace = 0.001f;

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
    if (animateIntensity) intensityTween = Tweens::DelayedCall(this, 0, [this] { StepIntensity(); });
    if (animateOuterRadius) radiusTween = Tweens::DelayedCall(this, 0, [this] { StepRadius(); });
    if (animateScale) StartScalePulse();
}

void CandleFlicker2DLight::OnDisable() {
    for (const Tween& tween : {intensityTween, radiusTween, scaleTween}) tween.Kill();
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

void CandleFlicker2DLight::StepIntensity() {
    if (!light2D) return;
    const float goal = baseIntensity * Random::Range(intensityMultiplierRange);
    intensityTween = Tweens::Float(light2D, light2D->intensity, goal, Random::Range(intensityStepDurationRange))
                         .SetEase(intensityEase)
                         .OnComplete(this, &CandleFlicker2DLight::StepIntensity);
}

void CandleFlicker2DLight::StepRadius() {
    if (!light2D) return;
    const float goal = baseOuterRadius * Random::Range(outerRadiusMultiplierRange);
    radiusTween = Tweens::Float(light2D, light2D->outerRadius, goal, Random::Range(radiusStepDurationRange))
                      .SetEase(radiusEase)
                      .OnComplete(this, &CandleFlicker2DLight::StepRadius);
}

void CandleFlicker2DLight::StartScalePulse() {
    const float firstHalf = Random::Range(scalePulseHalfDurationRange);
    const auto changePace = [this, firstHalf] {
        const float nextHalf = Random::Range(scalePulseHalfDurationRange);
        if (nextHalf > 0) scaleTween.SetSpeed(std::max(firstHalf / nextHalf, kSlowestPace));
    };
    scaleTween = Tweens::Scale(Owner(), baseScale * (1 + std::max(scalePulseAmount, 0.f)), firstHalf)
                     .SetEase(scaleEase)
                     .SetLoops(kEndless, LoopType::Yoyo)
                     .OnLoop(this, changePace);
}

}  // namespace Brackwood
