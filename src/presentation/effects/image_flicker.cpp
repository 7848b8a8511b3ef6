/*
 * Runs alpha and colour fades on the image of its object: a flicker, a white flash or a plain
 * fade. DoWhiteFlash and LerpAlpha first call KillFades, so that no older fade goes on writing the
 * same image, while DoFlicker ends only the last flicker. RecordOriginal keeps the alpha for
 * ResetAlpha and the colour for the end of a flash. The fading calls log a warning and do nothing
 * when there is no image.
 */
#include "presentation/effects/image_flicker.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

namespace Brackwood {

void ImageFlicker::Describe(Type<ImageFlicker>& type) {
    using Self = ImageFlicker;
    type.Field("flickerCount", &Self::flickerCount)
        .Field("minAlpha", &Self::minAlpha)
        .Field("maxAlpha", &Self::maxAlpha)
        .Field("defaultFlashFadeOutDuration", &Self::defaultFlashFadeOutDuration)
        .Operation("DoFlicker", static_cast<void (Self::*)(float)>(&Self::DoFlicker))
        .Operation("SetFlickerCount", &Self::SetFlickerCount)
        .Operation("DoWhiteFlash", &Self::DoWhiteFlash)
        .Operation("LerpAlpha", &Self::LerpAlpha)
        .Operation("ResetAlpha", &Self::ResetAlpha)
        .Operation("CancelFlicker", &Self::CancelFlicker);
}

void ImageFlicker::OnCreate() {
    instance = this;
    image = GetComponent<UIImage>();
    if (image) RecordOriginal();
}

void ImageFlicker::DoFlicker(float duration) {
    if (!HasImage("ImageFlicker: Image component is null!")) return;
    flicker.Kill();
    RecordOriginal();

    // Each flicker is two fades, so 1 s and a count of 10 give steps of 0.05 s; the closing fade
    // to 0 adds one more step. A count of 0 is raised to 1 here only to avoid dividing by zero,
    // and leaves just the fade to 0.
    const float step = duration / static_cast<float>(2 * std::max(flickerCount, 1));
    const auto fadeTo = [&](float alpha) { flicker.Append(Tweens::Fade(image, alpha, step).SetEase(Ease::Linear)); };
    flicker = Sequence(this);
    for (int pair = 0; pair < flickerCount; ++pair) {
        fadeTo(minAlpha);
        fadeTo(maxAlpha);
    }
    fadeTo(0);
    // Kept alive, a finished flicker still counts as active, which lets CancelFlicker undo it.
    flicker.SetKeptAlive();
}

void ImageFlicker::DoFlicker(float duration, int count) {
    if (!HasImage("ImageFlicker.DoFlicker: Image is null!")) return;
    flickerCount = count;
    DoFlicker(duration);
}

void ImageFlicker::DoWhiteFlash(float fadeOutDuration) {
    if (!HasImage("ImageFlicker.DoWhiteFlash: Image component is null!")) return;
    KillFades();
    // KillFades has given back any borrowed white, so the colour recorded here is the image's own.
    RecordOriginal();
    image->color = kWhite;
    flash = Sequence(this);
    flash.Append(Tweens::Fade(image, 0, fadeOutDuration > 0 ? fadeOutDuration : defaultFlashFadeOutDuration))
        .OnComplete(this, [this] { image->color = originalColor.WithAlpha(0); });
}

void ImageFlicker::LerpAlpha(float targetAlpha, float duration) {
    if (!HasImage("ImageFlicker.LerpAlpha: Image is null!")) return;
    KillFades();
    Tweens::Fade(image, targetAlpha, duration).SetEase(Ease::Linear);
}

void ImageFlicker::ResetAlpha() {
    if (image) image->color.a = originalAlpha;
}

void ImageFlicker::CancelFlicker() {
    if (!flicker.IsActive()) return;
    ResetAlpha();
    flicker.Kill();
}

bool ImageFlicker::HasImage(std::string_view warning) const {
    if (!image) Log::Warning("{}", warning);
    return static_cast<bool>(image);
}

void ImageFlicker::RecordOriginal() {
    originalAlpha = image->color.a;
    // A flash's white is only borrowed.
    if (!flash.IsPlaying()) originalColor = image->color;
}

void ImageFlicker::KillFades() {
    // The colour goes back before the kill, as IsPlaying would no longer tell that a flash was
    // running.
    if (flash.IsPlaying()) image->color = originalColor.WithAlpha(image->color.a);
    Tweens::Kill(image);
    flicker.Kill();
    flash.Kill();
}

}  // namespace Brackwood
