/*
 * Checks the camera's conversions between world and screen, first against numbers worked out by
 * hand and then against the matrix used for drawing. The screen is 1280 by 720 pixels with its
 * origin at the bottom left.
 */
#include "engine/render/camera.h"

#include "support/test_game.h"

namespace Brackwood {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Camera, CountsPixelsFromTheBottomLeftAndTurnsAndWidensItsRays) {
    TestGame game;
    game.LoadSceneText("[{name: Eye, position: [40, 0, -10], components: [{Camera: {orthographicSize: 3.6}}]}]");
    const Ref<Camera> camera = Camera::Main();
    // A half height of 3.6 units over 360 pixels gives 100 pixels to the unit, so one right and
    // two up of the centre is 640 + 100 and 360 + 200. The third number is the depth.
    ExpectNear(camera->WorldToScreen({41, 2, 0}), {740, 560, 10});
    ExpectNear(camera->ScreenToWorld({0, 0}, 10), {33.6f, -3.6f, 0});

    camera->Owner()->SetLocalScale(Vec3(2));
    camera->Owner()->SetEulerAngles({0, 90, 0});
    const Ray ray = camera->ScreenToRay({740, 360});
    ExpectNear(ray.direction, {1, 0, 0});
    // Pixel 740 lies one unit right of the centre, doubled by the scale. The turn makes right
    // point to -z, hence -10 - 2. The ray starts 0.3 in front of the eye.
    ExpectNear(ray.origin, {40.3f, 0, -12});
}

TEST(Camera, ConversionsAgreeWithWhatIsDrawn) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Eye
          position: [3, 1, -10]
          rotation: [5, -8, 20]
          scale: [1.3, 0.8, 1]
          components: [{Camera: {viewport: [0.25, 0, 0.5, 1]}}])");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point(2, 0.5f, 1);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
        // The viewport covers the middle half of the width, so clip space is scaled by 320 by 360
        // around the centre 640, 360.
        ExpectNear({Vec2(640, 360) + Vec2(clip) / clip.w * Vec2(320, 360), onScreen.z}, onScreen);
        ExpectNear(camera->ScreenToWorld(onScreen, onScreen.z), point);
        const Ray ray = camera->ScreenToRay(onScreen);
        ExpectNear(ray.At(glm::distance(ray.origin, point)), point);
    }
}

}  // namespace
}  // namespace Brackwood
