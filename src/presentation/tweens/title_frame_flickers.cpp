/*
 * Two endless effects run here on the object's own UIImage. The border keeps one yoyo fade going
 * and adds a short extra fade, with a fresh random goal, at each loop. The spotlight plays one
 * sequence of move, scale and fade at a time, and the end of each starts the next with new random
 * values. OnStart fetches the image before it plays, since the tweens are built on it.
 */
#include "presentation/tweens/title_frame_flickers.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

namespace Brackwood {

void TitleFrameBorder::Describe(Type<TitleFrameBorder>& type) {
    using Self = TitleFrameBorder;
    type.Field("minDuration", &Self::minDuration)
        .Field("maxDuration", &Self::maxDuration)
        .Field("minAlpha", &Self::minAlpha)
        .Field("maxAlpha", &Self::maxAlpha)
        .Field("playOnStart", &Self::playOnStart)
        .Operation("PlayFlicker", &Self::PlayFlicker);
}

void TitleFrameBorder::OnStart() {
    image = GetComponent<UIImage>();
    if (playOnStart) PlayFlicker();
}

void TitleFrameBorder::PlayFlicker() {
    // Length and alpha are drawn once and hold for all loops of this fade; the later variation
    // comes from AddStrayFade.
    const float seconds = Random::Range(minDuration, maxDuration);
    Tweens::Fade(image, Random::Range(minAlpha, maxAlpha), seconds)
        .SetEase(Ease::OutBack)
        .SetLoops(kEndless, LoopType::Yoyo)
        .OnLoop(this, &TitleFrameBorder::AddStrayFade);
}

void TitleFrameBorder::AddStrayFade() {
    const float alpha = Random::Range(minAlpha, maxAlpha);
    Tweens::Fade(image, alpha, Random::Range(minDuration, maxDuration)).SetEase(Ease::OutBack);
}

void TitleFrameSpotlight::Describe(Type<TitleFrameSpotlight>& type) {
    using Self = TitleFrameSpotlight;
    type.Field("minDuration", &Self::minDuration)
        .Field("maxDuration", &Self::maxDuration)
        .Field("positionRange", &Self::positionRange)
        .Field("scaleMin", &Self::scaleMin)
        .Field("scaleMax", &Self::scaleMax)
        .Field("alphaMin", &Self::alphaMin)
        .Field("alphaMax", &Self::alphaMax)
        .Field("playOnStart", &Self::playOnStart)
        .Operation("StartMoving", &Self::StartMoving);
}

void TitleFrameSpotlight::OnStart() {
    image = GetComponent<UIImage>();
    if (playOnStart) StartMoving();
}

void TitleFrameSpotlight::StartMoving() {
    // Read here and not in Wander, so that the offsets do not add up: from x = 2 with a range of
    // 0.1, each goal lies between 1.9 and 2.1.
    basePos = Owner()->LocalPosition();
    Wander();
}

void TitleFrameSpotlight::Wander() {
    const float seconds = Random::Range(minDuration, maxDuration);
    Vec3 place = basePos;
    place.x += Random::Range(-positionRange, positionRange);
    place.y += Random::Range(-positionRange, positionRange);
    const float scale = Random::Range(scaleMin, scaleMax);
    const float alpha = Random::Range(alphaMin, alphaMax);

    // StartMoving may be called while a sequence runs; without this, two would pull at the same
    // object.
    activeTween.Kill();
    activeTween = Sequence(this)
                      .Join(Tweens::LocalMove(Owner(), place, seconds).SetEase(Ease::OutBack))
                      .Join(Tweens::Scale(Owner(), Vec3(scale), seconds).SetEase(Ease::OutBack))
                      .Join(Tweens::Fade(image, alpha, seconds).SetEase(Ease::OutBack))
                      .OnComplete(this, &TitleFrameSpotlight::Wander);
}

}  // namespace Brackwood
