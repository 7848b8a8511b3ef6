#include <cstdlib>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/drawing.h"
#include "engine/scene/scenes.h"
#include "reference_room.h"
#include "shipped_views.h"
#include "yardstick.h"

namespace Brackwood {
namespace {

constexpr int kFrames = 300;
constexpr int kLowQuality = 1;
constexpr double kReferenceLimit = 1.2;
constexpr double kBusiestLimit = 2.5;
/// A frame's work without drawing, against the bare frame.
constexpr double kUndrawnLimit = 0.05;
/// How many times as many idle objects the largest scene is given, and how much slower that may make it at most.
constexpr int kIdleFactor = 10;
constexpr double kIdleSlowdownLimit = 2;

/// A room as the game has them: art at twice the size, under a wash of light.
void BuildBedroom(Yardstick& /*yardstick*/) {
    World::Create("Camera")->AddComponent<Camera>()->Owner()->SetPosition({0, 0, -10});
    for (const std::string piece : {"room", "window", "portrait", "bed", "nightstand", "light"}) {
        const std::string name = "fixtures/bedroom#" + piece;
        const Ref<SceneObject> object = World::Create(piece);
        object->SetPosition({FindPiece(name).place, 0});
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Load<Sprite>(name);
    }
}

void BuildReferenceRoom(Yardstick& /*yardstick*/) {
    ReferenceRoom::Build();
}

/// The widget cabinet: text, canvases and controls, which are not laid out or shaped again while nothing changes.
void LoadWidgets(Yardstick& /*yardstick*/) {
    Scenes::Load("Widgets");
}

/// A few frames of each view cannot tell apart views that draw within a fifth of each other, as the night's hall, its
/// close view and its kitchen do, so the slowest few of them are each measured in full.
constexpr std::size_t kBusiestMeasured = 3;
std::vector<ShippedViews::View> busiest;

/// One of the views of shipped scenes that took longest to draw, in the phase of the day that shows the most.
template <std::size_t Rank>
void OpenBusyView(Yardstick& yardstick) {
    if (busiest.empty()) busiest = ShippedViews::FindBusiest(yardstick, kBusiestMeasured);
    if (Rank >= busiest.size()) throw std::runtime_error("The game has too few views to measure.");
    const ShippedViews::View& view = busiest[Rank];
    fmt::print(stderr, "Busy view {} of {}: {} {}\n", Rank + 1, busiest.size(), view.scene, view.path);
    ShippedViews::Open(yardstick, view);
}

std::string largestScene;
double undrawnSeconds = 0;

void OpenLargestSceneUndrawn(Yardstick& yardstick) {
    if (largestScene.empty()) largestScene = ShippedViews::FindLargestScene(yardstick);
    fmt::print(stderr, "The largest scene: {}\n", largestScene);
    ShippedViews::Open(yardstick, {largestScene});
    yardstick.platform.SetWantsPicture(false);
}

/// Objects that are there and shown but do nothing: pieces of the scene's own art, far off, each with a collider.
void AddIdleObjects(Yardstick& yardstick) {
    OpenLargestSceneUndrawn(yardstick);
    std::vector<Ref<Sprite>> sprites;
    for (const auto& renderer : World::FindAll<SpriteRenderer>(Include::Inactive)) {
        if (renderer->sprite) sprites.push_back(renderer->sprite);
    }
    const std::size_t count = ShippedViews::CountObjects() * (kIdleFactor - 1);
    const Ref<SceneObject> idle = World::Create("Idle");
    idle->SetPosition({1000, 1000, 0});
    for (std::size_t index = 0; index < count; ++index) {
        const Ref<SceneObject> object = World::Create("Idle", idle);
        object->SetPosition({1000 + static_cast<float>(index % 100), 1000 + static_cast<float>(index / 100), 0});
        if (!sprites.empty()) object->AddComponent<SpriteRenderer>()->sprite = sprites[index % sprites.size()];
        object->AddComponent<BoxCollider2D>();
    }
    fmt::print(stderr, "Idle objects added: {}\n", count);
}

struct Case {
    const char* name;
    void (*build)(Yardstick& yardstick);
    int qualityLevel = Screen::kHighestQualityLevel;
    double mostRatio = kReferenceLimit;
    /// The game's assets only, as the game has them.
    bool shipped = false;
};

void Add(const Case& test) {
    const auto measure = [=](benchmark::State& state) {
        Yardstick yardstick(!test.shipped);
        test.build(yardstick);
        Screen::SetQualityLevel(test.qualityLevel);
        const Yardstick::Medians medians = yardstick.Measure(state, test.mostRatio);
        if (test.build == OpenLargestSceneUndrawn) undrawnSeconds = medians.gameSeconds;
        if (test.build != AddIdleObjects || undrawnSeconds == 0) return;
        const double slowdown = medians.gameSeconds / undrawnSeconds;
        state.counters["slowdown"] = slowdown;
        if (slowdown > kIdleSlowdownLimit) {
            Yardstick::Fail(state,
                            fmt::format("{} times the idle objects slow a frame {:.2f} times", kIdleFactor, slowdown));
        }
    };
    benchmark::RegisterBenchmark(test.name, measure)
        ->Iterations(kFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

/// Outside the black of a load, no frame may take longer than so many bare frames.
constexpr double kLongestFrameLimit = 10;
constexpr int kBareFrames = 60;

/// Every scene loaded and every view gone to, with every frame drawn; the longest frames against the bare frame.
void WalkThroughTheGame(benchmark::State& state) {
    Yardstick yardstick(false);
    std::vector<double> bare;
    for (int frame = 0; frame < kBareFrames; ++frame) bare.push_back(yardstick.BareSeconds());
    std::ranges::nth_element(bare, bare.begin() + kBareFrames / 2);
    const double bareSeconds = bare[kBareFrames / 2];
    ShippedViews::Walk walk;
    for (auto _ : state) walk = ShippedViews::WalkThrough(yardstick);
    const double load = walk.longestLoadSeconds / bareSeconds;
    const double viewChange = walk.longestViewChangeSeconds / bareSeconds;
    state.counters["bare_ms"] = bareSeconds * 1000;
    state.counters["frames"] = walk.frames;
    state.counters["after_load"] = load;
    state.counters["view_change"] = viewChange;
    fmt::print(stderr, "The longest frame after a load: {:.1f} ms, in {}\n", walk.longestLoadSeconds * 1000,
               walk.longestLoad);
    fmt::print(stderr, "The longest frame of a view change: {:.1f} ms, in {}\n", walk.longestViewChangeSeconds * 1000,
               walk.longestViewChange);
    state.counters["complaints"] = static_cast<double>(walk.complaints.size());
    for (const std::string& complaint : walk.complaints) fmt::print(stderr, "Logged: {}\n", complaint);
    if (!walk.complaints.empty()) {
        Yardstick::Fail(state, "the log has warnings or errors");
    } else if (std::max(load, viewChange) > kLongestFrameLimit) {
        Yardstick::Fail(state, fmt::format("a frame took more than {} bare frames", kLongestFrameLimit));
    } else {
        state.SetLabel("ok");
    }
}

}  // namespace
}  // namespace Brackwood

int main(int count, char** arguments) {
    using namespace Brackwood;
    benchmark::Initialize(&count, arguments);
    Add({"ReferenceRoom", BuildReferenceRoom});
    Add({"ReferenceRoomLow", BuildReferenceRoom, kLowQuality});
    Add({"BusyView1", OpenBusyView<0>, Screen::kHighestQualityLevel, kBusiestLimit, true});
    Add({"BusyView2", OpenBusyView<1>, Screen::kHighestQualityLevel, kBusiestLimit, true});
    Add({"BusyView3", OpenBusyView<2>, Screen::kHighestQualityLevel, kBusiestLimit, true});
    Add({"Bedroom", BuildBedroom, Screen::kHighestQualityLevel, kBusiestLimit});
    Add({"BedroomLow", BuildBedroom, kLowQuality, kBusiestLimit});
    Add({"Widgets", LoadWidgets});
    Add({"LargestSceneUndrawn", OpenLargestSceneUndrawn, Screen::kHighestQualityLevel, kUndrawnLimit, true});
    Add({"LargestSceneUndrawnTenfold", AddIdleObjects, Screen::kHighestQualityLevel, kUndrawnLimit, true});
    benchmark::RegisterBenchmark("WalkThroughTheGame", WalkThroughTheGame)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    return Yardstick::AnyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
