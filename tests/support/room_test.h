#pragma once

#include <gmock/gmock.h>

#include "interaction/camera/camera_manager_2d.h"
#include "support/test_game.h"

namespace Brackwood {

/// Plays the fixture scene "Room", or a one-view room of the test's own.
class RoomTest : public testing::Test {
protected:
    explicit RoomTest(const Simulation& settings = {}) : game(settings) {}

    /// `objects` stand round the origin, where the camera is.
    void LoadRoomOf(const std::string& objects) {
        game.WriteAsset("scenes/Test/objects.yaml", objects);
        game.LoadSceneText(R"(
            - {prefab: gameplay, with: {startView: /View}}
            - {name: View, components: [{Camera2DView: {}}]}
            - include: objects
        )");
        Rest();
    }

    void LoadRoom() {
        game.LoadScene("Room");
        Rest();
    }

    /// Long enough for any fade, zoom or lift to end.
    void Rest() { game.Wait(1.5); }

    void TapAndRest(const Spot& spot) {
        game.Tap(spot);
        Rest();
    }

    static std::string View() { return CameraManager2D::instance->currentView->Name(); }

    TestGame game;
};

}  // namespace Brackwood
