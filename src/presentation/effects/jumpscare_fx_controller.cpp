/*
 * Drives jump-scares by changing post-processing values and the camera's scale and position.
 * OnCreate records the resting values, and ResetAll writes them back together with the time scale.
 * StartVariant runs one scare at a time as a routine and resets the effects before the next. The
 * Do methods are the building blocks: TweenEffect moves a single post-processing value, and the
 * camera methods go through StillCamera, which finishes the last movement of the same kind before
 * another begins.
 */
#include "presentation/effects/jumpscare_fx_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "presentation/effects/image_flicker.h"
#include "presentation/effects/mood_enhancer.h"

namespace Brackwood {
namespace {

constexpr float kBlinkDistortion = 0.35f;
constexpr float kShakeRandomness = 90;

}  // namespace

void JumpscareFXController::Describe(Type<JumpscareFXController>& type) {
    using Self = JumpscareFXController;
    type.Required("postFXVolume", &Self::postFXVolume)
        .Field("targetCamera", &Self::targetCamera)
        .Required("moodEnhancer", &Self::moodEnhancer)
        .Required("imageFlicker", &Self::imageFlicker)
        .Field("maxDurationSeconds", &Self::maxDurationSeconds)
        .Field("cameraShakeStrength", &Self::cameraShakeStrength)
        .Field("cameraShakeDuration", &Self::cameraShakeDuration)
        .Field("scaleWobbleAmount", &Self::scaleWobbleAmount)
        .Operation("PlayExtremeJumpscare", &Self::PlayExtremeJumpscare)
        .Operation("PlaySaturatedBurnJumpscare", &Self::PlaySaturatedBurnJumpscare)
        .Operation("DistortedWhiteFlash", &Self::DistortedWhiteFlash)
        .Operation("PlayRealityTearJumpscare", &Self::PlayRealityTearJumpscare)
        .Operation("PlaySuffocationJumpscare", &Self::PlaySuffocationJumpscare)
        .Operation("PlayFreezeFrameJumpscare", &Self::PlayFreezeFrameJumpscare)
        .Operation("PlayColorSwitchJumpscare", &Self::PlayColorSwitchJumpscare)
        .Operation("ResetAll", &Self::ResetAll)
        .Operation("DoBlinkChromaticSpike", &Self::DoBlinkChromaticSpike)
        .Operation("FadeOutVignette", &Self::FadeOutVignette);
}

std::string JumpscareFXController::FindFault() const {
    if (!postFXVolume) return "a jump-scare needs a postFXVolume";
    const PostVolume& volume = *postFXVolume;
    // An empty string means no fault. All four effects are required because OnCreate and ResetAll
    // use each of them.
    if (volume.colorAdjustments && volume.chromaticAberration && volume.lensDistortion && volume.filmGrain) return {};
    return "postFXVolume needs colorAdjustments, chromaticAberration, lensDistortion and filmGrain";
}

void JumpscareFXController::OnCreate() {
    // These values are read before a scare has changed anything; read in the middle of one, they
    // would make its look the resting state.
    baseTimeScale = Time::Scale();
    if (!targetCamera) targetCamera = Camera::Main();
    baseExposure = ColorAdjust().postExposure;
    baseContrast = ColorAdjust().contrast;
    baseSaturation = ColorAdjust().saturation;
    baseChromatic = Chromatic().intensity;
    baseDistortion = Distortion().intensity;
    baseFilmGrainIntensity = Grain().intensity;
    baseFilmGrainResponse = Grain().response;
}

void JumpscareFXController::OnDisable() {
    InterruptColorSwitch();
    ResetAll();
}

void JumpscareFXController::ResetAll() {
    freezeFrameActive = false;
    // Time comes back before the check on the volume, so a missing volume cannot keep the game at
    // a changed speed.
    Time::SetScale(baseTimeScale);
    if (!postFXVolume) return;
    ColorAdjust() = {
        .postExposure = baseExposure, .contrast = baseContrast, .saturation = baseSaturation, .colorFilter = kWhite};
    Chromatic().intensity = baseChromatic;
    Distortion().intensity = baseDistortion;
    Grain() = {.intensity = baseFilmGrainIntensity, .response = baseFilmGrainResponse};
}

void JumpscareFXController::StartVariant(Routine routine) {
    // The old routine is stopped first, so it cannot write to the effects after the reset; the new
    // one then starts from the resting values.
    activeRoutine.Stop();
    InterruptColorSwitch();
    ResetAll();
    activeRoutine = StartRoutine(std::move(routine));
}

void JumpscareFXController::FadeOutVignette(bool useWhite, float duration) {
    moodEnhancer->LerpVignette(useWhite ? kWhite.WithAlpha(0) : kClear, duration);
}

void JumpscareFXController::DoColorAdjust(ColorGoals goals, float duration, Yoyo yoyo) {
    // A goal that is not set leaves its value alone. The duration is one way: 0.4 s with a yoyo
    // takes 0.8 s there and back.
    if (goals.targetPostExposure) TweenEffect(ColorAdjust().postExposure, *goals.targetPostExposure, duration, yoyo);
    if (goals.targetContrast) TweenEffect(ColorAdjust().contrast, *goals.targetContrast, duration, yoyo);
    if (goals.targetSaturation) TweenEffect(ColorAdjust().saturation, *goals.targetSaturation, duration, yoyo);
}

void JumpscareFXController::DoChromaticSpike(float targetChromatic, float targetDistortion, float duration, Yoyo yoyo) {
    // Here the duration is halved, so a yoyo of 0.4 s goes out in 0.2 s and back in 0.2 s; without
    // a yoyo the goal is reached after 0.2 s and stays.
    TweenEffect(Chromatic().intensity, targetChromatic, duration / 2, yoyo);
    TweenEffect(Distortion().intensity, targetDistortion, duration / 2, yoyo);
}

void JumpscareFXController::DoBlinkChromaticSpike(float targetChromatic, float duration, float wobbleAmount) {
    DoChromaticSpike(targetChromatic, baseDistortion + kBlinkDistortion, duration, Yoyo::Yes);
    DoCameraScaleWobble(wobbleAmount, duration);
}

void JumpscareFXController::DoFilmGrainSpike(float targetIntensity, float duration) {
    DoFilmGrainCustom(targetIntensity, Grain().response, duration, Yoyo::Yes);
}

void JumpscareFXController::DoFilmGrainCustom(float targetIntensity, float targetResponse, float duration, Yoyo yoyo) {
    TweenEffect(Grain().intensity, targetIntensity, duration / 2, yoyo);
    TweenEffect(Grain().response, targetResponse, duration / 2, yoyo);
}

void JumpscareFXController::TweenEffect(float& value, float goal, float seconds, Yoyo yoyo) {
    // The tween writes to value on later frames, so value must be a field that outlives the call,
    // as those of the volume do.
    const Tween tween = Tweens::Float(postFXVolume, value, goal, seconds);
    if (yoyo == Yoyo::Yes) tween.SetLoops(2, LoopType::Yoyo);
}

void JumpscareFXController::DoCameraScaleWobble(float wobbleAmount, float duration) {
    // The last wobble is finished before the scale is read, so the new one grows from the resting
    // scale: 1 with an amount of 0.05 goes to 1.05 and back.
    const auto camera = StillCamera(cameraWobble);
    cameraWobble = Tweens::Scale(camera, camera->LocalScale() * (1 + wobbleAmount), duration / 2)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(2, LoopType::Yoyo);
}

void JumpscareFXController::DoCameraShake(float duration, float strength, int vibrato) {
    // A shake and a tear share cameraMotion, so either one finishes the other before it takes its
    // starting position.
    cameraMotion = Tweens::ShakePosition(StillCamera(cameraMotion), duration, strength, vibrato, kShakeRandomness);
}

void JumpscareFXController::DoCameraHorizontalTear(float amplitude) {
    const auto camera = StillCamera(cameraMotion);
    // All four goals count from this x: at 0 with an amplitude of 0.2 they are -0.2, 0.2, -0.1 and
    // 0, in 0.22 s altogether.
    const float x = camera->LocalPosition().x;
    cameraMotion = Sequence(camera)
                       .Append(Tweens::LocalMoveX(camera, x - amplitude, 0.06f))
                       .Append(Tweens::LocalMoveX(camera, x + amplitude, 0.06f))
                       .Append(Tweens::LocalMoveX(camera, x - amplitude / 2, 0.05f))
                       .Append(Tweens::LocalMoveX(camera, x, 0.05f));
}

// The scares start a wobble and a shake together, so a shake or a tear ends only the last shake or tear, and a wobble
// the last wobble: ending every tween of the camera would cut each wobble off at its first frame.
Ref<SceneObject> JumpscareFXController::StillCamera(Tween& running) {
    // Each of our own movements ends where it began; cut off midway, it would leave the camera askew for good.
    running.Kill(true);
    return targetCamera->Owner();
}

}  // namespace Brackwood
