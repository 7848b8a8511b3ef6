#include "support/test_game.h"

namespace Brackwood {

Spot::Spot(const char* pathOrName) : Spot(TestGame::Find(pathOrName)) {}

Spot::Spot(const Ref<SceneObject>& object) : point(object->Position()) {}

Spot Spot::OnScreen(float x, float y) {
    return Vec2(x, y) * Screen::Size();
}

}  // namespace Brackwood
