/*
 * Paints the pictures of the reference room and lays them out in screen pixels. Things is the one
 * source for both renderings: BareRoom uploads its result, while Build turns the same things into
 * sprites, a camera and a post volume.
 */
#include "reference_room.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "engine/render/sprite_renderer.h"

namespace Brackwood::ReferenceRoom {
namespace {

constexpr glm::ivec2 kPropSize{100, 160};

Picture PaintPattern(glm::ivec2 size, int seed, bool oval) {
    Picture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Stays between 0.1 and 0.9; the seed shifts the wave, so that the pictures differ.
            const Vec3 wave = 0.5f + 0.4f * glm::sin(Vec3(x, y, x + y) * 0.05f + static_cast<float>(seed));
            // Zero in the middle and 1 where the oval meets the edges; the oval's alpha falls from
            // 1 at 0.9 to 0 at 1.
            const float fromCentre = glm::length(Vec2(x, y) / Vec2(size) * 2.0f - 1.0f);
            picture.At(x, y) = Pixel::From({wave.r, wave.g, wave.b, oval ? (1 - fromCentre) * 10 : 1});
        }
    }
    return picture;
}

}  // namespace

std::vector<Thing> Things() {
    std::vector<Thing> things{{PaintPattern(kScreen, 0, false), {{0, 0}, kScreen}}};
    for (int prop = 0; prop < kPropCount; ++prop) {
        // Ten props to a row: prop 39 starts at (1146, 536) and ends at (1246, 696), still on the
        // screen.
        const Vec2 corner(30 + prop % 10 * 124, 20 + prop / 10 * 172);
        things.push_back({PaintPattern(kPropSize, prop + 1, true), {corner, corner + Vec2(kPropSize)}});
    }
    return things;
}

void Build() {
    constexpr float kPixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    const Ref<SceneObject> eye = World::Create("Camera");
    eye->SetPosition({Vec2(kScreen) / 2.0f / kPixelsPerUnit, -10});
    eye->AddComponent<Camera>()->orthographicSize = kScreen.y / 2.0f / kPixelsPerUnit;
    // A factor of 0.8 becomes an adjustment of -20.
    eye->AddComponent<PostVolume>()->colorAdjustments = {.saturation = (kSaturation - 1) * 100};
    for (Thing& thing : Things()) {
        const Ref<SceneObject> object = World::Create("Thing");
        object->SetPosition({thing.area.Centre() / kPixelsPerUnit, 0});
        const Ref<Texture> texture = Assets::Create<Texture>("thing", std::move(thing.picture));
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Create<Sprite>("thing", *texture);
    }
}

}  // namespace Brackwood::ReferenceRoom
