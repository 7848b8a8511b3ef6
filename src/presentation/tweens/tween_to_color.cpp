/*
 * Sets a sprite to its start colour when the component starts, then tints it to the target colour,
 * at once if `playOnStart` is set or when PlayTween is called.
 */
#include "presentation/tweens/tween_to_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void TweenToColor::Describe(Type<TweenToColor>& type) {
    using Self = TweenToColor;
    // Required, because OnStart uses the renderer without a check.
    type.Required("targetSpriteRenderer", &Self::targetSpriteRenderer)
        .Field("targetColor", &Self::targetColor)
        .Field("startColor", &Self::startColor)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("ease", &Self::ease)
        .Field("playOnStart", &Self::playOnStart)
        .Operation("PlayTween", &Self::PlayTween);
}

void TweenToColor::OnStart() {
    // Happens even without `playOnStart`. PlayTween does not set this colour again.
    targetSpriteRenderer->color = startColor;
    if (playOnStart) PlayTween();
}

void TweenToColor::PlayTween() {
    Tweens::Tint(targetSpriteRenderer, targetColor, duration).SetEase(ease).SetDelay(delay);
}

}  // namespace Brackwood
