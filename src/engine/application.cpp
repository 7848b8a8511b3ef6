#include "engine/application.h"

#include <malloc.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/platform/input_state.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen_state.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace Brackwood {
namespace {

/// A minimised game goes on, as slowly as it can without losing game time.
constexpr double kPausedFrameSeconds = Time::kMaxFrameSeconds / 2;

struct QuitFlag {
    bool requested = false;
};

/// Freed memory is handed back to the system once a frame has let go of this much picture memory.
constexpr std::size_t kHandBackBytes = std::size_t{1} << 20;

/// Pictures are decoded and dropped in blocks of megabytes. The C library would otherwise raise its threshold for
/// mapping such blocks each time one is freed, keep them on its heap and never hand them back, so that the game's
/// memory only ever grew.
constexpr int kMappedBlockBytes = 128 << 10;

double TargetFrameSeconds() {
    return Screen::TargetFrameRate() > 0 ? 1.0 / Screen::TargetFrameRate() : 0;
}

}  // namespace

Application::Application(Platform& machine, std::vector<std::filesystem::path> assetRoots) : platform(machine) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    SetCurrentPlatform(platform);
    Random::Seed(platform.RandomSeed());
    RegisterEngineTypes(Service<TypeRegistry>());
    Assets::SetRoots(std::move(assetRoots));
    if (platform.HasGraphics()) Service<Graphics>().Start();
    Service<Graphics>().drawOverlay = UI::Draw;
}

Application::~Application() {
    World::Clear();
    Services::Shutdown();
}

void Application::Quit() {
    Service<QuitFlag>().requested = true;
}

std::string_view Application::Version() {
    return BRACKWOOD_VERSION;
}

void Application::Run() {
    while (!hasQuit) RunFrame();
}

void Application::RunFrame() {
    if (hasQuit) return;
    Time::Advance(platform.BeginFrame());
    TakeEvents();
    const bool sceneChanged = Scenes::BeginFrame();
    // A full-screen target and effect programs that only the old scene used would otherwise stay on the device.
    if (sceneChanged) Service<Graphics>().ForgetScene();

    UI::ProcessInput();
    World::RunStarts();
    World::RunUpdates();
    Tweens::Update();
    Routines::Update();
    Animator::UpdateAll();
    World::RunLateUpdates();
    UI::PrepareDrawing();
    Service<AudioSystem>().Update(Time::RealDelta());
    Draw();
    Routines::EndFrame();

    Scenes::EndFrame();
    hasQuit = Service<QuitFlag>().requested;
    if (hasQuit) World::NotifyQuit();
    World::FreeDestroyed();
    // The old scene is freed now, or pictures were. Their memory lies scattered over the heap, and the C library would
    // keep it resident until something else happened to fit into it.
    if (Service<TextureStore>().TakeBytesLetGo() >= kHandBackBytes || sceneChanged) malloc_trim(0);
    platform.FinishFrame(paused ? kPausedFrameSeconds : TargetFrameSeconds());
}

void Application::TakeEvents() {
    events.clear();
    platform.PollEvents(events);
    Guard(nullptr, [] { Service<ScreenState>().BeginFrame(); });

    auto& input = Service<InputState>();
    for (const PlatformEvent& event : events) input.Queue(event);
    input.BeginFrame();
    for (const PlatformEvent& event : events) Announce(event);
}

void Application::Announce(const PlatformEvent& event) {
    if (const auto* change = std::get_if<FocusChange>(&event)) {
        if (std::exchange(focused, change->focused) != change->focused) World::NotifyFocus(focused);
    }
    if (const auto* change = std::get_if<PauseChange>(&event)) {
        if (std::exchange(paused, change->paused) != change->paused) World::NotifyPause(paused);
    }
    if (std::holds_alternative<QuitRequest>(event)) Quit();
}

void Application::Draw() {
    if (paused || !platform.WantsPicture()) return;
    Service<Graphics>().DrawFrame();
    platform.Present();
}

}  // namespace Brackwood
