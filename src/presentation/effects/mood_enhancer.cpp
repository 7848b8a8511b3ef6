/*
 * Fades the vignette's colour and the picture's colour filter, both through the coroutine
 * FadeColor. Each of the two has a pair of routine handles, and a new fade stops both of its pair
 * first, so that two fades do not write the same colour; the vignette and the filter can still
 * fade side by side. The dip of the light runs apart from this, on an image of its own.
 * DisableVignette relies on the alpha that OnStart records.
 */
#include "presentation/effects/mood_enhancer.h"

#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

namespace Brackwood {
namespace {

// Short but not 0, because FadeColor writes nothing when given no time. A frame of 0.016 s already
// completes it.
constexpr float kFirstTintSeconds = 0.01f;
constexpr Color kDipColor{0, 0, 0, 0.4f};
// Shares of the dip per second: 8 darkens in about 0.125 s, and 2 recovers in about 0.5 s.
constexpr float kDimmingRate = 8;
constexpr float kRecoveryRate = 2;

// This and ColorFilter are passed to FadeColor as functions, so that one coroutine can fade a
// colour inside different types of holder.
Color& VignetteColor(UIImage& image) {
    return image.color;
}

Color& ColorFilter(PostVolume& volume) {
    return volume.colorAdjustments.value().colorFilter;
}

/// Takes its first step in the frame in which it starts.
template <class T>
Routine FadeColor(Ref<T> holder, Color& (*color)(T&), Color goal, float seconds) {
    // Taken from the current colour, so a fade that replaces another one carries on without a
    // jump.
    const Color start = color(*holder);
    for (float timer = 0; seconds > timer;) {
        timer += Time::Delta();
        // The last step writes the goal itself, so the fade ends exactly there however far the
        // timer overshoots. In a fade of 0.25 s, a first frame of 0.05 s moves the colour by a
        // fifth.
        color(*holder) = timer < seconds ? Lerp(start, goal, timer / seconds) : goal;
        co_await NextFrame();
    }
}

}  // namespace

void MoodEnhancer::Describe(Type<MoodEnhancer>& type) {
    using Self = MoodEnhancer;
    type.Required("vignette", &Self::vignette)
        .Required("postFXVolume", &Self::postFXVolume)
        .Required("flickerImg", &Self::flickerImg)
        .Field("baseSceneColor", &Self::baseSceneColor)
        .Operation("LerpVignette", &Self::LerpVignette)
        .Operation("LerpSceneColor", &Self::LerpSceneColor)
        .Operation("DisableVignette", &Self::DisableVignette)
        .Operation("DisableColor", &Self::DisableColor)
        .Operation("ClearVignetteImmediate", &Self::ClearVignetteImmediate)
        .Operation("BounceLight", &Self::BounceLight)
        .Operation("StartFlickerScene", &Self::StartFlickerScene)
        .Operation("StopFlickerScene", &Self::StopFlickerScene);
}

void MoodEnhancer::OnCreate() {
    instance = this;
}

void MoodEnhancer::OnStart() {
    // Read once, before this component's own fades can change it; DisableVignette returns to this
    // alpha for the rest of the scene.
    baseVignetteAlpha = vignette->color.a;
    LerpSceneColor(baseSceneColor, kFirstTintSeconds);
}

void MoodEnhancer::LerpVignette(Color colorToLerpTo, float lerpDuration) {
    StopVignetteFades();
    lerpVignetteRoutine = StartRoutine(FadeColor(vignette, VignetteColor, colorToLerpTo, lerpDuration));
}

void MoodEnhancer::LerpSceneColor(Color colorToLerpTo, float lerpDuration) {
    StopSceneFades();
    // Without colour adjustments there is no filter to tint, so the call only stops the running
    // fades.
    if (!postFXVolume->colorAdjustments) return;
    lerpSceneRoutine = StartRoutine(FadeColor(postFXVolume, ColorFilter, colorToLerpTo, lerpDuration));
}

void MoodEnhancer::DisableVignette(float duration) {
    StopVignetteFades();
    // Only the alpha was recorded; the colour itself goes to black.
    const Color base = kBlack.WithAlpha(baseVignetteAlpha);
    // Written directly, since FadeColor leaves the colour alone when given no time. The routine
    // started below then ends without a step.
    if (duration <= 0) vignette->color = base;
    disableLerpVignetteRoutine = StartRoutine(FadeColor(vignette, VignetteColor, base, duration));
}

void MoodEnhancer::DisableColor(float duration) {
    StopSceneFades();
    if (duration <= 0) ColorFilter(*postFXVolume) = baseSceneColor;
    disableLerpSceneRoutine = StartRoutine(FadeColor(postFXVolume, ColorFilter, baseSceneColor, duration));
}

void MoodEnhancer::ClearVignetteImmediate() {
    // A fade left running would write its own alpha over the 0 in the next frame.
    StopVignetteFades();
    vignette->color.a = 0;
}

void MoodEnhancer::BounceLight() {
    StartRoutine(DipLight());
}

void MoodEnhancer::StopFlickerScene() {
    flickerImg->color = kClear;
}

void MoodEnhancer::StopVignetteFades() const {
    lerpVignetteRoutine.Stop();
    disableLerpVignetteRoutine.Stop();
}

void MoodEnhancer::StopSceneFades() const {
    lerpSceneRoutine.Stop();
    disableLerpSceneRoutine.Stop();
}

Routine MoodEnhancer::DipLight() {
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * kDimmingRate;
        flickerImg->color = Lerp(kClear, kDipColor, progress);
        co_await NextFrame();
    }
    // Counts from 0 again, now from the dip colour back to clear, at a quarter of the dimming
    // speed.
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * kRecoveryRate;
        flickerImg->color = Lerp(kDipColor, kClear, progress);
        co_await NextFrame();
    }
}

}  // namespace Brackwood
