/*
 * Runs the timelines of the jump-scares as coroutines, which the public Play methods and
 * DistortedWhiteFlash hand to StartVariant. Five of them set off all their effects at once and
 * then wait in HoldAndReset; the freeze frame and the colour switch go through stages with waits
 * between. The colour switch also borrows the camera's size, kept in `drain` from its start until
 * ReleaseCamera gives it back, either at its own end or through InterruptColorSwitch. Code that
 * touches the contents of `drain` must run between those two points.
 */
#include "engine/render/camera.h"
#include "interaction/camera/camera_manager_2d.h"
#include "presentation/effects/image_flicker.h"
#include "presentation/effects/jumpscare_fx_controller.h"
#include "presentation/effects/mood_enhancer.h"

namespace Brackwood {
namespace {

// Length of the colour switch's slow build. The zoom, the overlay and the loss of colour all take
// this long, so they reach their goals together.
constexpr float kDrainSeconds = 5;
constexpr float kSnapBackSeconds = 0.2f;

}  // namespace

void JumpscareFXController::PlayExtremeJumpscare() {
    StartVariant(Extreme());
}

void JumpscareFXController::PlaySaturatedBurnJumpscare() {
    StartVariant(SaturatedBurn());
}

void JumpscareFXController::DistortedWhiteFlash() {
    StartVariant(WhiteFlash());
}

void JumpscareFXController::PlayRealityTearJumpscare() {
    StartVariant(RealityTear());
}

void JumpscareFXController::PlaySuffocationJumpscare() {
    StartVariant(Suffocation());
}

void JumpscareFXController::PlayFreezeFrameJumpscare() {
    StartVariant(FreezeFrame());
}

void JumpscareFXController::PlayColorSwitchJumpscare() {
    StartVariant(ColorSwitch());
}

Routine JumpscareFXController::Extreme() {
    moodEnhancer->LerpVignette(kBlack, 0.25f);
    imageFlicker->DoFlicker(0.7f, 18);
    // Exposure and contrast go in separate calls because their times differ: with the way back
    // included, exposure takes 0.5 s and contrast 0.7 s.
    DoColorAdjust({.targetPostExposure = baseExposure - 2.5f}, 0.25f, Yoyo::Yes);
    DoColorAdjust({.targetContrast = baseContrast + 40}, 0.35f, Yoyo::Yes);
    DoBlinkChromaticSpike(1, 0.3f, 0.11f);
    DoFilmGrainSpike(1, 0.3f);
    DoCameraShake(cameraShakeDuration, cameraShakeStrength * 1.5f);
    FadeOutVignette(false, 0.4f);
    co_await HoldAndReset(maxDurationSeconds);
}

Routine JumpscareFXController::SaturatedBurn() {
    moodEnhancer->LerpVignette(kBlack, 0.3f);
    imageFlicker->DoFlicker(0.6f, 14);
    DoColorAdjust({.targetSaturation = baseSaturation + 80}, 0.3f, Yoyo::Yes);
    DoColorAdjust({.targetContrast = baseContrast + 35}, 0.35f, Yoyo::Yes);
    DoColorAdjust({.targetPostExposure = baseExposure + 1.5f}, 0.25f, Yoyo::Yes);
    DoBlinkChromaticSpike(0.9f, 0.3f, scaleWobbleAmount);
    DoFilmGrainSpike(1, 0.35f);
    DoCameraShake(cameraShakeDuration, cameraShakeStrength);
    FadeOutVignette(false, 0.4f);
    // With the default maxDurationSeconds of 5 this holds for 4 s, long after the colour spikes
    // have come back.
    co_await HoldAndReset(maxDurationSeconds * 0.8f);
}

Routine JumpscareFXController::WhiteFlash() {
    moodEnhancer->LerpVignette(kWhite, 0.3f);
    imageFlicker->DoWhiteFlash(0.15f);
    // Contrast and exposure share one call as they share one duration; saturation is left out and
    // so stays as it is.
    DoColorAdjust({.targetContrast = baseContrast + 25, .targetPostExposure = baseExposure + 3}, 0.35f, Yoyo::Yes);
    DoBlinkChromaticSpike(0.9f, 0.3f, scaleWobbleAmount * 0.8f);
    DoFilmGrainSpike(1, 0.3f);
    DoCameraShake(cameraShakeDuration * 0.5f, cameraShakeStrength * 1.2f);
    FadeOutVignette(true, 0.4f);
    co_await HoldAndReset(maxDurationSeconds * 0.6f);
}

Routine JumpscareFXController::RealityTear() {
    moodEnhancer->LerpVignette(kBlack, 0.3f);
    imageFlicker->DoFlicker(0.4f, 10);
    DoBlinkChromaticSpike(1, 0.25f, 0.05f);
    DoFilmGrainSpike(1, 0.3f);
    DoCameraHorizontalTear(0.25f);
    // A fixed hold that does not follow maxDurationSeconds. No FadeOutVignette comes before it,
    // which is how the dark edges stay.
    co_await HoldAndReset(0.8f);
}

Routine JumpscareFXController::Suffocation() {
    moodEnhancer->LerpVignette(kBlack, 0.5f);
    DoColorAdjust({.targetPostExposure = baseExposure - 2.5f}, 0.45f, Yoyo::Yes);
    DoColorAdjust({.targetSaturation = baseSaturation - 80}, 0.5f, Yoyo::Yes);
    DoFilmGrainSpike(1, 0.4f);
    DoCameraShake(cameraShakeDuration * 0.7f, cameraShakeStrength * 0.5f);
    FadeOutVignette(false, 0.6f);
    co_await HoldAndReset(maxDurationSeconds * 0.9f);
}

Routine JumpscareFXController::FreezeFrame() {
    moodEnhancer->LerpVignette(kWhite, 0.25f);
    // Waits as long as the vignette takes to turn white, so the picture freezes on full white
    // edges.
    co_await RealSeconds(0.25f);

    DoBlinkChromaticSpike(1, 0.25f, scaleWobbleAmount * 0.8f);
    DoFilmGrainSpike(1, 0.3f);
    freezeFrameActive = true;
    Time::SetScale(0);
    // Counted in real time: with the time scale at 0, a wait in scaled time would not end.
    co_await RealSeconds(0.25f);

    // Reads and clears the flag in one step, so the time scale is put back only if this freeze is
    // still in force. What comes back is baseTimeScale, not a plain 1.
    if (std::exchange(freezeFrameActive, false)) Time::SetScale(baseTimeScale);
    DoCameraShake(cameraShakeDuration * 1.2f, cameraShakeStrength * 1.4f);
    imageFlicker->DoFlicker(0.35f, 8);
    co_await Seconds(1);

    FadeOutVignette(true, 0.4f);
    ResetAll();
}

Routine JumpscareFXController::ColorSwitch() {
    // Read before the zoom starts, since the zoom changes this very field. It is the size to
    // return to: from 5, the zoom goes to 4.25 and back to 5.
    const float size = targetCamera->orthographicSize;
    moodEnhancer->LerpVignette(kBlack, 0.4f);
    // Filled before the first wait, so an interruption at any later moment finds what has to be
    // given back.
    drain = {CameraManager2D::instance, size, Zoom(size * 0.85f, kDrainSeconds, Ease::InOutSine)};
    if (drain->cameraManager) drain->cameraManager->lockOrthographicSize = true;
    // Grain reaches its goal halfway through the build, at 2.5 s.
    DoFilmGrainCustom(1, 0, kDrainSeconds / 2, Yoyo::No);
    imageFlicker->LerpAlpha(0.8f, kDrainSeconds);
    // An absolute goal, unlike the other scares' offsets from the base. It does not come back by
    // itself; the snap back below does that.
    DoColorAdjust({.targetSaturation = -100}, kDrainSeconds, Yoyo::No);
    // Started beside this routine rather than awaited, so that its quiet time runs during the same
    // 5 s.
    StartRoutine(EndFlicker(kDrainSeconds));
    co_await Seconds(kDrainSeconds);

    DoCameraShake(cameraShakeDuration * 1.4f, cameraShakeStrength * 1.8f, 20);
    // The old zoom ends first, or two tweens could write the camera's size at once.
    drain->zoom.Kill();
    drain->zoom = Zoom(size, kSnapBackSeconds, Ease::OutQuad);
    DoFilmGrainCustom(baseFilmGrainIntensity, baseFilmGrainResponse, kSnapBackSeconds, Yoyo::No);
    DoColorAdjust({.targetSaturation = baseSaturation}, kSnapBackSeconds, Yoyo::No);
    imageFlicker->LerpAlpha(0, kSnapBackSeconds);
    co_await Seconds(kSnapBackSeconds);

    // Sets the exact size whatever the last zoom reached, and empties `drain`, so that a later
    // InterruptColorSwitch has nothing to do.
    ReleaseCamera();
    ResetAll();
}

Routine JumpscareFXController::EndFlicker(float buildSeconds) {
    // For a build of 5 s this is 3.75 s of quiet and then 1.25 s of flicker, ending with the
    // build. The floor of 0.1 s matters only for builds under 0.4 s.
    const float quietSeconds = 0.75f * buildSeconds;
    co_await Seconds(quietSeconds);
    imageFlicker->DoFlicker(std::max(buildSeconds - quietSeconds, 0.1f), 8);
}

Routine JumpscareFXController::HoldAndReset(float seconds) {
    co_await Seconds(seconds);
    ResetAll();
}

Tween JumpscareFXController::Zoom(float size, float seconds, Ease ease) const {
    // Starts from the size at the moment of the call, so the snap back carries on from wherever
    // the slow zoom stands.
    return Tweens::Float(targetCamera, targetCamera->orthographicSize, size, seconds).SetEase(ease);
}

void JumpscareFXController::ReleaseCamera() {
    // Needs a filled `drain`. The zoom is killed before the size is written, since a live tween
    // would overwrite it.
    drain->zoom.Kill();
    if (targetCamera) targetCamera->orthographicSize = drain->cameraSize;
    if (drain->cameraManager) drain->cameraManager->lockOrthographicSize = false;
    drain.reset();
}

// Unlike the other scares' spikes, the drain does not come back by itself: left to run, it would outlast the next
// reset and leave the room grey, dim and zoomed.
void JumpscareFXController::InterruptColorSwitch() {
    if (!drain) return;
    // Stopped before ReleaseCamera empties `drain`; otherwise the routine would wake from its wait
    // and use a `drain` that is gone.
    activeRoutine.Stop();
    ReleaseCamera();
    Tweens::Kill(postFXVolume);
    if (imageFlicker) imageFlicker->LerpAlpha(0, kSnapBackSeconds);
}

}  // namespace Brackwood
