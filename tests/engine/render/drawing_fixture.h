/*
 * Gives drawing tests a game with real graphics, a camera, and helpers that put sprites into the
 * world and read back single pixels. A test places objects, changes them and calls At, which takes
 * a new screenshot each time and so shows the latest state.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_game.h"

namespace Brackwood {

// GoogleTest finds this by its name and the namespace of Pixel, and uses it to print colours when
// a check fails.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A game on a screen of 200 × 200 pixels, which shows the world from -1 to 1 at 100 pixels to the unit.
class DrawingFixture : public testing::Test {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};
    static constexpr Pixel kNothing{0, 0, 0, 255};

    DrawingFixture() {
        camera = Add<Camera>({0, 0, -10});
        // This is half the height of the view, so 200 pixels cover two units.
        camera->orthographicSize = 1;
    }

    template <class T>
    static Ref<T> Add(Vec3 position = {}) {
        const Ref<SceneObject> object = World::Create("Thing");
        object->SetPosition(position);
        return object->AddComponent<T>();
    }

    static Ref<SpriteRenderer> Show(Picture picture, Vec3 position = {}) {
        const Ref<SpriteRenderer> renderer = Add<SpriteRenderer>(position);
        renderer->sprite = Assets::Create<Sprite>("sprite", *Assets::Create<Texture>("texture", std::move(picture)));
        return renderer;
    }

    static Picture Painted(int size, const std::function<Pixel(int x, int y)>& paint) {
        Picture picture(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) picture.At(x, y) = paint(x, y);
        }
        return picture;
    }

    // World x and y land at 100 + 100 times their value, and y grows upwards.
    Pixel At(int x, int y) { return game.Screenshot().At(x, y); }

    // Declared before the camera so that the game exists when the constructor fills the world, and
    // outlives the reference.
    TestGame game{{.device = {.screen = {200, 200}}, .graphics = true}};
    Ref<Camera> camera;
};

}  // namespace Brackwood
