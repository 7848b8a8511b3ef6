#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/test_game.h"

namespace Brackwood {

Spot::Spot(const char* pathOrName) : Spot(TestGame::Find(pathOrName)) {}

Spot::Spot(const Ref<SceneObject>& object)
    : Spot(object->GetComponentInParent<UICanvas>() ? Spot(Vec2(UIRect::Of(*object).WorldCentre()))
                                                    : InWorld(object->Position())) {}

Spot Spot::InWorld(Vec3 position) {
    return Vec2(Camera::Main()->WorldToScreen(position));
}

Spot Spot::OnScreen(float x, float y) {
    return Vec2(x, y) * Screen::Size();
}

Picture TestGame::Screenshot() {
    std::optional<Picture> picture = Service<Graphics>().CaptureScreen();
    if (!picture) throw std::runtime_error("A screenshot needs a game with graphics.");
    return std::move(*picture);
}

void TestGame::SaveScreenshot(const std::filesystem::path& file) {
    Screenshot().Save(file);
}

}  // namespace Brackwood
