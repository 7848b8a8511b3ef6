#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace Brackwood {

class Light2D;
class SpriteRenderer;

/// Bursts of lightning at random intervals, on a sprite, a light or both.
class LightningFlashSprite : public Component {
public:
    static void Describe(Type<LightningFlashSprite>& type);

    /// The one on its own object when empty. It is invisible between flashes.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Light2D> lightningLight;
    Vec2 intervalRange{6, 18};
    /// Whole numbers, both included.
    Vec2 flashesPerBurstRange{1, 3};
    Vec2 flashOnDurationRange{0.03f, 0.09f};
    Vec2 flashOffDurationRange{0.05f, 0.14f};
    /// As a share of the sprite's own alpha.
    Vec2 alphaRange{0.35f, 0.85f};
    Ease flashEase = Ease::OutQuad;
    bool boostOuterRadiusOnFlash = true;
    float outerRadiusMultiplier = 1.15f;
    bool useUnscaledTime = true;

private:
    /// One flash of a burst: the bolt shows and fades, and the room's light swells and dies down just after it.
    /// It is played by hand, not by tweens, so that a stormy room allocates nothing from frame to frame.
    struct Flash {
        float alpha = 0;
        float on = 0;
        float off = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void RecordBases();
    bool CanFlash() const;
    void BeginFlash();
    float LightStart() const;
    float FlashSeconds() const;
    void Show(float seconds);
    void Rest();

    float baseAlpha = 0;
    float baseLightIntensity = 0;
    float baseOuterRadius = 0;
    float untilBurst = 0;
    int flashesLeft = 0;
    Flash flash;
    float flashSeconds = 0;
};

}  // namespace Brackwood
