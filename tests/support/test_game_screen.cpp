/*
 * Turns objects, names and world points into screen pixels, and captures the screen. A `Spot`
 * works out its point once, when it is made, so it does not follow an object or camera that moves
 * later. World points go through the main camera, which must exist by then.
 */
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

Spot MiddleOf(SceneObject& object) {
    if (object.GetComponentInParent<UICanvas>()) {
        // Changes since the last layout would otherwise give an old position.
        UI::UpdateLayout();
        const auto rect = object.GetComponent<UIRect>();
        // Canvas positions are used as pixels directly, without the camera.
        return Vec2(rect ? rect->WorldCentre() : object.Position());
    }
    // The collider comes first because it is what a ray from the pointer can hit, and it may
    // differ from the picture.
    if (const auto collider = object.GetComponent<Collider>()) return Spot::InWorld(collider->WorldBounds().Centre());
    if (const auto renderer = object.GetComponent<Renderer>()) return Spot::InWorld(renderer->WorldBounds().Centre());
    return Spot::InWorld(object.Position());
}

}  // namespace

Spot::Spot(const char* pathOrName) : Spot(TestGame::Find(pathOrName)) {}

Spot::Spot(const Ref<SceneObject>& object) : Spot(MiddleOf(*object)) {}

Spot Spot::InWorld(Vec3 position) {
    return Vec2(Camera::Main()->WorldToScreen(position));
}

Spot Spot::OnScreen(float x, float y) {
    return Vec2(x, y) * Screen::Size();
}

Picture TestGame::Screenshot() {
    std::optional<Picture> picture = Service<Graphics>().CaptureScreen();
    if (!picture) throw std::runtime_error("A screenshot needs a game with `.graphics = true`.");
    return std::move(*picture);
}

void TestGame::SaveScreenshot(const std::filesystem::path& file) {
    Screenshot().Save(file);
}

}  // namespace Brackwood
