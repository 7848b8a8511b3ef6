#include "presentation/effects/lightning_flash_sprite.h"

#include "engine/core/random.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kFlashBrightness = 2;

}  // namespace

void LightningFlashSprite::Describe(Type<LightningFlashSprite>& type) {
    using Self = LightningFlashSprite;
    type.Field("spriteRenderer", &Self::spriteRenderer)
        .Field("lightningLight", &Self::lightningLight)
        .Field("intervalRange", &Self::intervalRange)
        .Field("flashesPerBurstRange", &Self::flashesPerBurstRange)
        .Field("flashOnDurationRange", &Self::flashOnDurationRange)
        .Field("flashOffDurationRange", &Self::flashOffDurationRange)
        .Field("alphaRange", &Self::alphaRange)
        .Field("flashEase", &Self::flashEase)
        .Field("boostOuterRadiusOnFlash", &Self::boostOuterRadiusOnFlash)
        .Field("outerRadiusMultiplier", &Self::outerRadiusMultiplier)
        .Field("useUnscaledTime", &Self::useUnscaledTime);
}

void LightningFlashSprite::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    RecordBases();
}

void LightningFlashSprite::OnEnable() {
    RecordBases();
    if (spriteRenderer) spriteRenderer->color.a = 0;
    ScheduleBurst();
}

void LightningFlashSprite::OnDisable() {
    loopTween.Kill();
    if (spriteRenderer) spriteRenderer->color.a = 0;
    if (!lightningLight) return;
    lightningLight->intensity = baseLightIntensity;
    lightningLight->outerRadius = baseOuterRadius;
}

void LightningFlashSprite::RecordBases() {
    // An alpha of 0 is what the last showing left behind; taken as the base, it would hide every later flash.
    if (spriteRenderer && spriteRenderer->color.a > 0) baseAlpha = spriteRenderer->color.a;
    if (!lightningLight) return;
    baseLightIntensity = lightningLight->intensity;
    baseOuterRadius = lightningLight->outerRadius;
}

bool LightningFlashSprite::CanFlash() const {
    return IsActiveAndEnabled() && (spriteRenderer || lightningLight);
}

void LightningFlashSprite::ScheduleBurst() {
    if (!CanFlash()) return;
    loopTween =
        Tweens::DelayedCall(this, Random::Range(intervalRange), [this] { PlayBurst(); }).SetRealTime(useUnscaledTime);
}

void LightningFlashSprite::PlayBurst() {
    if (!CanFlash()) return;
    const glm::ivec2 range(flashesPerBurstRange);
    const Sequence burst(this);
    for (int left = Random::Range(range.x, range.y + 1); left > 0; --left) AddFlash(burst);
    loopTween = burst.SetRealTime(useUnscaledTime).OnComplete(this, &LightningFlashSprite::ScheduleBurst);
}

void LightningFlashSprite::AddFlash(const Sequence& burst) const {
    const float alpha = spriteRenderer ? Random::Range(alphaRange) * baseAlpha : 0;
    const float on = Random::Range(flashOnDurationRange);
    const float off = Random::Range(flashOffDurationRange);
    if (spriteRenderer) {
        burst.Append(Tweens::Fade(spriteRenderer, alpha, on).SetEase(flashEase));
        burst.Append(Tweens::Fade(spriteRenderer, 0, off).SetEase(Ease::InQuad));
    } else {
        burst.AppendInterval(on + off);
    }
    if (!lightningLight) return;

    // The room lights up just after the bolt, as that fades.
    const auto swell = [&](float& value, float base, float factor) {
        burst.Join(Tweens::Float(lightningLight, value, base * factor, on).SetEase(flashEase));
        burst.Join(Tweens::Float(lightningLight, value, base, off).SetEase(Ease::InQuad).SetDelay(on));
    };
    swell(lightningLight->intensity, baseLightIntensity, kFlashBrightness);
    if (boostOuterRadiusOnFlash) swell(lightningLight->outerRadius, baseOuterRadius, outerRadiusMultiplier);
}

}  // namespace Brackwood
