#include <cstdlib>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/drawing.h"
#include "engine/scene/scenes.h"
#include "reference_room.h"
#include "yardstick.h"

namespace Brackwood {
namespace {

constexpr int kFrames = 300;
constexpr int kLowQuality = 1;

/// A room as the game has them: art at twice the size, under a wash of light.
void BuildBedroom() {
    World::Create("Camera")->AddComponent<Camera>()->Owner()->SetPosition({0, 0, -10});
    for (const std::string piece : {"room", "window", "portrait", "bed", "nightstand", "light"}) {
        const std::string name = "fixtures/bedroom#" + piece;
        const Ref<SceneObject> object = World::Create(piece);
        object->SetPosition({FindPiece(name).place, 0});
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Load<Sprite>(name);
    }
}

/// The widget cabinet: text, canvases and controls, which are not laid out or shaped again while nothing changes.
void LoadWidgets() {
    Scenes::Load("Widgets");
}

void Add(const char* name, void (*build)(), int qualityLevel, double mostRatio) {
    const auto measure = [=](benchmark::State& state) {
        Yardstick yardstick;
        build();
        Screen::SetQualityLevel(qualityLevel);
        yardstick.Measure(state, mostRatio);
    };
    benchmark::RegisterBenchmark(name, measure)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace Brackwood

int main(int count, char** arguments) {
    using namespace Brackwood;
    benchmark::Initialize(&count, arguments);
    Add("ReferenceRoom", ReferenceRoom::Build, Screen::kHighestQualityLevel, 1.2);
    Add("ReferenceRoomLow", ReferenceRoom::Build, kLowQuality, 1.2);
    Add("Bedroom", BuildBedroom, Screen::kHighestQualityLevel, 2.5);
    Add("BedroomLow", BuildBedroom, kLowQuality, 2.5);
    Add("Widgets", LoadWidgets, Screen::kHighestQualityLevel, 1.2);
    benchmark::RunSpecifiedBenchmarks();
    return Yardstick::AnyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
