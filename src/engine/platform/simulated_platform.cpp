/*
 * Plays a machine whose time, input and size its caller sets. Post and Resize only note their
 * request; PollEvents carries out both, so the new size is in place when the posted events are
 * handed over.
 */
#include "engine/platform/simulated_platform.h"

#include <GLES3/gl3.h>

#include "engine/platform/gl_window.h"

namespace Brackwood {

SimulatedPlatform::SimulatedPlatform(const Simulation& settings, std::filesystem::path folder)
    : simulation(settings),
      description{settings.device.system, settings.device.dpi, settings.device.memoryMegabytes},
      dataFolder(std::move(folder)),
      frameSeconds(1 / settings.frameRate),
      screenSize(settings.device.screen),
      requestedSize(screenSize) {
    // Without graphics the window stays null, so its users test it first.
    if (simulation.graphics) window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, screenSize);
}

// Defined here because unique_ptr can delete a GlWindow only where that type is complete.
SimulatedPlatform::~SimulatedPlatform() = default;

void SimulatedPlatform::Post(PlatformEvent event) {
    posted.push_back(std::move(event));
}

void SimulatedPlatform::Resize(PixelSize size) {
    requestedSize = size;
}

void SimulatedPlatform::PollEvents(std::vector<PlatformEvent>& events) {
    // Of several Resize calls between polls only the last counts, and an unchanged size keeps the
    // surface.
    if (requestedSize != screenSize) {
        screenSize = requestedSize;
        if (window) window->ReplaceSurface(screenSize);
    }
    events.insert(events.end(), posted.begin(), posted.end());
    posted.clear();
}

void SimulatedPlatform::Present() {
    if (window) glFinish();
}

void SimulatedPlatform::SetMode(WindowMode newMode, PixelSize size) {
    mode = newMode;
    // Mode changes at once, but the size waits for the next PollEvents.
    Resize(mode == WindowMode::FullScreen ? DisplaySize() : size);
}

bool SimulatedPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace Brackwood
