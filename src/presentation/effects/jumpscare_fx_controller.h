#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/post_volume.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class Camera;
class CameraManager2D;
class ImageFlicker;
class MoodEnhancer;

/// Plays one jump-scare at a time on the picture, the camera, the overlay and the vignette.
class JumpscareFXController : public Component {
public:
    static void Describe(Type<JumpscareFXController>& type);

    void PlayExtremeJumpscare();
    void PlaySaturatedBurnJumpscare();
    void DistortedWhiteFlash();
    /// Leaves the vignette dark.
    void PlayRealityTearJumpscare();
    void PlaySuffocationJumpscare();
    void PlayFreezeFrameJumpscare();
    /// Leaves the vignette dark.
    void PlayColorSwitchJumpscare();

    /// Puts the time scale and the post-processing back, and takes away any tint of the scene.
    void ResetAll();
    void DoBlinkChromaticSpike(float targetChromatic, float duration, float wobbleAmount);
    void FadeOutVignette(bool useWhite, float duration);

    std::string FindFault() const override;

    /// It must have colour adjustments, chromatic aberration, lens distortion and film grain.
    Ref<PostVolume> postFXVolume;
    /// The main camera when empty.
    Ref<Camera> targetCamera;
    Ref<MoodEnhancer> moodEnhancer;
    Ref<ImageFlicker> imageFlicker;
    float maxDurationSeconds = 5;
    float cameraShakeStrength = 0.25f;
    float cameraShakeDuration = 0.45f;
    float scaleWobbleAmount = 0.08f;

private:
    /// Goals for the colour adjustments; one that is left out stays as it is.
    struct ColorGoals {
        std::optional<float> targetContrast;
        std::optional<float> targetPostExposure;
        std::optional<float> targetSaturation;
    };

    /// Whether a value comes back from its goal, taking as long again.
    enum class Yoyo { No, Yes };

    /// What a running colour switch has borrowed and must give back.
    struct Drain {
        Ref<CameraManager2D> cameraManager;
        float cameraSize;
        Tween zoom;
    };

    void OnCreate() override;
    void OnDisable() override;

    void StartVariant(Routine routine);
    Routine Extreme();
    Routine SaturatedBurn();
    Routine WhiteFlash();
    Routine RealityTear();
    Routine Suffocation();
    Routine FreezeFrame();
    Routine ColorSwitch();
    Routine EndFlicker(float buildSeconds);
    Routine HoldAndReset(float seconds);
    Tween Zoom(float size, float seconds, Ease ease) const;
    void ReleaseCamera();
    void InterruptColorSwitch();

    void DoColorAdjust(ColorGoals goals, float duration, Yoyo yoyo);
    void DoChromaticSpike(float targetChromatic, float targetDistortion, float duration, Yoyo yoyo);
    void DoFilmGrainSpike(float targetIntensity, float duration);
    void DoFilmGrainCustom(float targetIntensity, float targetResponse, float duration, Yoyo yoyo);
    void TweenEffect(float& value, float goal, float seconds, Yoyo yoyo);
    void DoCameraScaleWobble(float wobbleAmount, float duration);
    void DoCameraShake(float duration, float strength, int vibrato = 15);
    void DoCameraHorizontalTear(float amplitude);
    /// Ends the running movement of the camera's object of the same kind, and gives that object.
    Ref<SceneObject> StillCamera(Tween& running);

    ColorAdjustments& ColorAdjust() const { return postFXVolume->colorAdjustments.value(); }
    ChromaticAberration& Chromatic() const { return postFXVolume->chromaticAberration.value(); }
    LensDistortion& Distortion() const { return postFXVolume->lensDistortion.value(); }
    FilmGrain& Grain() const { return postFXVolume->filmGrain.value(); }

    float baseExposure = 0;
    float baseContrast = 0;
    float baseSaturation = 0;
    float baseChromatic = 0;
    float baseDistortion = 0;
    float baseFilmGrainIntensity = 0;
    float baseFilmGrainResponse = 0;
    float baseTimeScale = 1;
    bool freezeFrameActive = false;
    RoutineHandle activeRoutine;
    /// A shake or a tear.
    Tween cameraMotion;
    Tween cameraWobble;
    std::optional<Drain> drain;
};

}  // namespace Brackwood
