#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/platform_event.h"

namespace Brackwood {

class Platform;

/// The running engine: it starts the services, runs the frames and leaves nothing behind. There is one at a time.
class Application {
public:
    /// Knows the engine's types and has no scene yet. The platform must outlive it.
    Application(Platform& machine, std::vector<std::filesystem::path> assetRoots);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Ends the game when this frame is over, after every component's `OnApplicationQuit`.
    static void Quit();
    /// Such as "1.0.0".
    static std::string_view Version();

    /// Runs frames until the game quits.
    void Run();
    /// Does nothing once the game has quit.
    void RunFrame();
    bool HasQuit() const { return hasQuit; }

private:
    void TakeEvents();
    void Announce(const PlatformEvent& event);
    void Draw();

    Platform& platform;
    std::vector<PlatformEvent> events;
    bool focused = true;
    bool paused = false;
    bool hasQuit = false;
};

}  // namespace Brackwood
