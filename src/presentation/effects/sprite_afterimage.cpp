/*
 * Drops copies of a sprite at a steady interval and lets each one fade by itself. PlayAfterimage
 * starts LeaveTrail, which calls SpawnAfterimage once per step. A copy's tween both fades and
 * destroys it, so copies outlive the trail, and stopping the trail does not remove them.
 */
#include "presentation/effects/sprite_afterimage.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {
namespace {

// Time a copy stays at its starting alpha before it fades. With the default fade of 0.35 s it
// lives for 1.35 s.
constexpr float kLingerSeconds = 1;

}  // namespace

void SpriteAfterimage::Describe(Type<SpriteAfterimage>& type) {
    using Self = SpriteAfterimage;
    type.Field("sourceRenderer", &Self::sourceRenderer)
        .Field("afterimageTemplate", &Self::afterimageTemplate)
        .Field("duration", &Self::duration)
        .Field("spawnInterval", &Self::spawnInterval)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("alpha", &Self::alpha)
        .Field("scaleMultiplier", &Self::scaleMultiplier)
        .Operation("PlayAfterimage", &Self::PlayAfterimage);
}

std::string SpriteAfterimage::FindFault() const {
    // LeaveTrail adds this to its elapsed time, so at 0 the loop would not end.
    if (spawnInterval <= 0) return "spawnInterval must be above 0";
    // An empty template is accepted, and then no copies appear. One that is set needs the
    // renderer, because SpawnAfterimage uses it without a check.
    if (afterimageTemplate && !afterimageTemplate->GetComponent<SpriteRenderer>())
        return "afterimageTemplate needs a SpriteRenderer";
    return {};
}

void SpriteAfterimage::OnCreate() {
    if (!sourceRenderer) sourceRenderer = GetComponent<SpriteRenderer>();
}

void SpriteAfterimage::PlayAfterimage() {
    // Keeps to one trail at a time: a second call starts the full duration anew.
    trail.Stop();
    trail = StartRoutine(LeaveTrail());
}

Routine SpriteAfterimage::LeaveTrail() {
    // Counts in steps of spawnInterval, not measured time. The defaults give about 20 copies, the
    // first at once; a duration of 0 gives none.
    for (float elapsed = 0; elapsed < duration; elapsed += spawnInterval) {
        SpawnAfterimage();
        co_await Seconds(spawnInterval);
    }
}

void SpriteAfterimage::SpawnAfterimage() const {
    if (!afterimageTemplate || !sourceRenderer || !sourceRenderer->sprite) return;
    const SceneObject& source = *sourceRenderer->Owner();
    // Placed under the source's own parent, so that the local position, rotation and scale below
    // mean the same for both.
    const auto copy = Instantiate(afterimageTemplate, source.Parent());
    copy->SetLocalPosition(source.LocalPosition());
    copy->SetLocalRotation(source.LocalRotation());
    copy->SetLocalScale(source.LocalScale() * scaleMultiplier);
    // The template may be hidden, and its copy would be too.
    copy->SetActive(true);

    const auto ghost = copy->GetComponent<SpriteRenderer>();
    ghost->sprite = sourceRenderer->sprite;
    ghost->flipX = sourceRenderer->flipX;
    ghost->flipY = sourceRenderer->flipY;
    ghost->sortingLayer = sourceRenderer->sortingLayer;
    // One below the source in the same layer, so the copy is drawn behind it.
    ghost->sortingOrder = sourceRenderer->sortingOrder - 1;
    // Keeps the source's tint but replaces its alpha, so a half-faded source still leaves copies
    // of full `alpha`.
    ghost->color = sourceRenderer->color.WithAlpha(alpha);
    Tweens::Fade(ghost, 0, fadeDuration).SetDelay(kLingerSeconds).OnComplete(copy.Get(), [copy] { Destroy(copy); });
}

}  // namespace Brackwood
