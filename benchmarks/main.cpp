#include <cstdlib>

#include "engine/core/world.h"
#include "engine/render/post_volume.h"
#include "reference_room.h"
#include "yardstick.h"

namespace Brackwood {
namespace {

constexpr int kFrames = 300;

void Room(benchmark::State& state) {
    Yardstick yardstick;
    ReferenceRoom::Build();
    yardstick.Measure(state, 1.2);
}

void RoomAtLowQuality(benchmark::State& state) {
    Yardstick yardstick;
    ReferenceRoom::Build();
    Screen::SetQualityLevel(1);
    yardstick.Measure(state, 0.9);
}

void RoomWithNeutralEffects(benchmark::State& state) {
    Yardstick yardstick;
    ReferenceRoom::Build();
    World::FindFirst<PostVolume>()->colorAdjustments.emplace();
    yardstick.Measure(state, 0.9);
}

void RoomWithNeutralEffectsLow(benchmark::State& state) {
    Yardstick yardstick;
    ReferenceRoom::Build();
    Screen::SetQualityLevel(1);
    World::FindFirst<PostVolume>()->colorAdjustments.emplace();
    yardstick.Measure(state, 0.9);
}

void Add(const char* name, void (*measure)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, measure)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace Brackwood

int main(int count, char** arguments) {
    using namespace Brackwood;
    benchmark::Initialize(&count, arguments);
    Add("Room", Room);
    Add("RoomAtLowQuality", RoomAtLowQuality);
    Add("RoomWithNeutralEffects", RoomWithNeutralEffects);
    Add("RoomWithNeutralEffectsLow", RoomWithNeutralEffectsLow);
    benchmark::RunSpecifiedBenchmarks();
    return Yardstick::AnyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
