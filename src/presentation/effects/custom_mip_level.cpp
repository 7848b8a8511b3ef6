/*
 * Sets a mip bias on the sprite's texture once, at the start, if either axis is shown at less than
 * a third of its painted size.
 */
#include "presentation/effects/custom_mip_level.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kBlurryShrinkage = 3;
constexpr float kFewestPixels = 0.01f;

Vec2 SizeOnScreen(const Bounds& bounds, const Camera& camera) {
    Vec2 low(camera.WorldToScreen(bounds.min));
    Vec2 high = low;
    // Corner 5, binary 101, has x and z at their maximum and y at its minimum.
    for (int corner = 1; corner < 8; ++corner) {
        const glm::bvec3 atMax(corner & 1, corner & 2, corner & 4);
        const Vec2 pixel(camera.WorldToScreen(glm::mix(bounds.min, bounds.max, atMax)));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return high - low;
}

}  // namespace

void CustomMipLevel::Describe(Type<CustomMipLevel>& type) {
    type.Field("mipLevel", &CustomMipLevel::mipLevel);
}

void CustomMipLevel::OnStart() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    // The -1 for a missing sprite fails this test, so the sprite is not touched then.
    if (Shrinkage() > kBlurryShrinkage) spriteRenderer->sprite->GetTexture()->SetMipBias(mipLevel);
}

float CustomMipLevel::Shrinkage() const {
    const auto camera = Camera::Main();
    if (!spriteRenderer || !spriteRenderer->sprite || !camera) return -1;
    const Vec2 painted = spriteRenderer->sprite->PixelSize();
    const Vec2 shown = SizeOnScreen(spriteRenderer->WorldBounds(), *camera);
    // 900 painted pixels over 200 on screen give 4.5, above the limit of 3; an axis with almost no
    // extent counts as 0 instead of being divided by.
    const auto along = [&](int axis) { return shown[axis] > kFewestPixels ? painted[axis] / shown[axis] : 0; };
    return std::max(along(0), along(1));
}

}  // namespace Brackwood
