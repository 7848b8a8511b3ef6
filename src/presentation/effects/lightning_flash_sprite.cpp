/*
 * Plays lightning from two clocks advanced in OnUpdate: `untilBurst` counts down to the next
 * burst, and `flashSeconds` runs through the current flash. BeginFlash rolls the strength and
 * times of a flash, and Show turns the clock into the sprite's alpha and the light's intensity and
 * radius. Those are scaled from the values that RecordBases took, and Rest returns the light to
 * them after a burst or when the component is disabled.
 */
#include "presentation/effects/lightning_flash_sprite.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kFlashBrightness = 2;
// Floor for both halves of a flash, so that a range reaching 0 still gives it some length and Show
// a positive divisor.
constexpr float kShortestSeconds = 0.001f;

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
    // Read again on enabling, so that changes made to the light in the meantime count. Rest has
    // undone any flash by then, so a swollen value is not taken as the base.
    RecordBases();
    flashesLeft = 0;
    untilBurst = Random::Range(intervalRange);
    if (spriteRenderer) spriteRenderer->color.a = 0;
}

void LightningFlashSprite::OnUpdate() {
    if (!CanFlash()) return;
    // In real time the storm goes on even while the time scale is 0.
    float delta = useUnscaledTime ? Time::RealDelta() : Time::Delta();
    if (flashesLeft == 0) {
        untilBurst -= delta;
        if (untilBurst > 0) return;
        // The overshoot belongs to the first flash: with 0.010 s left and a frame of 0.016 s, the
        // flash starts 0.006 s in.
        delta = -untilBurst;
        const glm::ivec2 range(flashesPerBurstRange);
        // The upper end is exclusive, hence the + 1: a range of 1 to 3 asks for 1 up to, but not
        // including, 4.
        flashesLeft = Random::Range(range.x, range.y + 1);
        BeginFlash();
    }
    flashSeconds += delta;
    // A loop, because one long frame can finish several flashes. The old length is subtracted
    // before BeginFlash rolls a new one.
    while (flashSeconds >= FlashSeconds()) {
        flashSeconds -= FlashSeconds();
        if (--flashesLeft <= 0) {
            Rest();
            untilBurst = Random::Range(intervalRange);
            return;
        }
        BeginFlash();
    }
    Show(flashSeconds);
}

void LightningFlashSprite::OnDisable() {
    Rest();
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

void LightningFlashSprite::BeginFlash() {
    // A roll of 0.5 on a sprite with a base alpha of 0.8 peaks at 0.4.
    flash.alpha = spriteRenderer ? Random::Range(alphaRange) * baseAlpha : 0;
    flash.on = std::max(Random::Range(flashOnDurationRange), kShortestSeconds);
    flash.off = std::max(Random::Range(flashOffDurationRange), kShortestSeconds);
}

// The room lights up just after the bolt, as that fades.
float LightningFlashSprite::LightStart() const {
    return spriteRenderer ? flash.on : 0;
}

float LightningFlashSprite::FlashSeconds() const {
    // The light starts late and so finishes last. With 0.05 s on and 0.1 s off, sprite and light
    // together take 0.2 s, either one alone 0.15 s.
    return (lightningLight ? LightStart() : 0) + flash.on + flash.off;
}

void LightningFlashSprite::Show(float seconds) {
    // Up to its peak in `on`, and back down in `off`; `rise` 0..1 is how far up it is.
    const auto rise = [this](float at) {
        // Zero outside its own span, which keeps the sprite dark while the light finishes and the
        // light at its base before its turn.
        if (at <= 0 || at >= flash.on + flash.off) return 0.0f;
        if (at < flash.on) return Evaluate(flashEase, at / flash.on);
        // Falls slowly at first: halfway through `off` it is still at 0.75.
        return 1 - Evaluate(Ease::InQuad, (at - flash.on) / flash.off);
    };
    if (spriteRenderer) spriteRenderer->color.a = flash.alpha * rise(seconds);
    if (!lightningLight) return;
    const float swell = rise(seconds - LightStart());
    // A swell of 0.5 gives 1.5 times the base intensity, and a full one gives twice.
    lightningLight->intensity = baseLightIntensity * glm::mix(1.0f, kFlashBrightness, swell);
    if (boostOuterRadiusOnFlash) {
        lightningLight->outerRadius = baseOuterRadius * glm::mix(1.0f, outerRadiusMultiplier, swell);
    }
}

void LightningFlashSprite::Rest() {
    flashesLeft = 0;
    flashSeconds = 0;
    if (spriteRenderer) spriteRenderer->color.a = 0;
    if (!lightningLight) return;
    lightningLight->intensity = baseLightIntensity;
    // Put back whatever boostOuterRadiusOnFlash says, so switching it off during a flash leaves no
    // widened light.
    lightningLight->outerRadius = baseOuterRadius;
}

}  // namespace Brackwood
