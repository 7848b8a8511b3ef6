/*
 * Runs the game on a simulated platform and times its frames against those of the BareRoom beside
 * it. Measure warms both up, draws them in turn and compares their medians, while also watching
 * allocations and UI layout. Whatever breaks a limit goes to Fail, whose static flag outlives the
 * single Yardstick and decides the exit code in main.
 */
#include "yardstick.h"

#include <GLES3/gl3.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>

#include "allocations.h"
#include "devtools/devtool_types.h"
#include "engine/core/service.h"
#include "engine/platform/sdl_platform.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/ui_changes.h"
#include "game_types.h"
#include "reference_room.h"

namespace Brackwood {
namespace {

// Keeps what only the first frames do, such as filling caches, out of the figures.
constexpr int kWarmUpFrames = 10;

template <class Frame>
double SecondsFor(const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // Reading a pixel waits for the picture, which glFinish does not do for an offscreen surface.
    Pixel pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Of an even number it takes the upper middle, index 150 of 300; the values
// must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Empty, so that no save or setting of an earlier run colours this one.
std::filesystem::path FreshDataFolder() {
    const std::filesystem::path folder = SdlPlatform::ProgramFolder() / "benchmark-data";
    std::filesystem::remove_all(folder);
    return folder;
}

// The order counts: fixtures come first, as they lie over the game's assets.
std::vector<std::filesystem::path> AssetRoots(bool fixtures) {
    const std::filesystem::path folder = SdlPlatform::ProgramFolder();
    if (!fixtures) return {folder / "assets"};
    return {folder / "fixtures", folder / "assets"};
}

}  // namespace

// Members are built in the order of their declaration: the platform, the application that runs on
// it, and last the bare room, whose constructor already calls OpenGL. The game's types are
// registered here, before any scene can be loaded.
Yardstick::Yardstick(bool fixtures)
    : platform({.device = {.screen = {ReferenceRoom::kScreen.x, ReferenceRoom::kScreen.y}}, .graphics = true},
               FreshDataFolder()),
      application(platform, AssetRoots(fixtures)) {
    RegisterGameTypes(Service<TypeRegistry>());
    RegisterDevtoolTypes(Service<TypeRegistry>());
}

Yardstick::Medians Yardstick::Measure(benchmark::State& state, double mostRatio) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        bare.Draw();
        application.RunFrame();
    }
    std::vector<double> bareSeconds;
    std::vector<double> gameSeconds;
    std::size_t allocations = 0;
    // A running total, so the work of the warm-up is subtracted later.
    const int layoutWork = Service<UIChanges>().layoutWork;
    while (state.KeepRunning()) {
        bareSeconds.push_back(SecondsFor([&] { bare.Draw(); }));
        const std::size_t before = AllocationCount();
        const double seconds = SecondsFor([&] { application.RunFrame(); });
        // Taken before the `push_back` below, whose own growth would otherwise count against the
        // game.
        allocations += AllocationCount() - before;
        gameSeconds.push_back(seconds);
        // The benchmarks use manual time, so the bare frame does not enter the reported one.
        state.SetIterationTime(seconds);
    }
    // Medians of 3 ms and 2 ms give 1.5, which breaks a limit of 1.2 but not one of 2.5.
    const double ratio = Median(gameSeconds) / Median(bareSeconds);
    const int relaidOut = Service<UIChanges>().layoutWork - layoutWork;
    state.counters["bare_ms"] = Median(bareSeconds) * 1000;
    state.counters["game_ms"] = Median(gameSeconds) * 1000;
    state.counters["ratio"] = ratio;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["layouts"] = relaidOut;
    std::vector<std::string> broken;
    if (ratio > mostRatio) broken.push_back(fmt::format("a ratio above {}", mostRatio));
    if (allocations > 0) broken.emplace_back("allocations");
    if (relaidOut > 0) broken.emplace_back("layouts at rest");
    if (broken.empty()) {
        state.SetLabel("ok");
    } else {
        Fail(state, fmt::format("{}", fmt::join(broken, ", ")));
    }
    return {Median(bareSeconds), Median(gameSeconds)};
}

double Yardstick::BareSeconds() const {
    return SecondsFor([&] { bare.Draw(); });
}

double Yardstick::FrameSeconds() {
    return SecondsFor([&] { application.RunFrame(); });
}

// Only marks the run; the benchmark goes on, and so do those after it.
void Yardstick::Fail(benchmark::State& state, const std::string& reason) {
    state.SetLabel("FAILED: " + reason);
    anyFailed = true;
}

}  // namespace Brackwood
