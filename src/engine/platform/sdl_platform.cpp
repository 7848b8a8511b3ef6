#include "engine/platform/sdl_platform.h"

#include <SDL.h>

#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"

namespace Brackwood {
namespace {

constexpr const char* kDataFolderName = "Brackwood";
constexpr PixelSize kFirstWindowSize{1280, 720};
constexpr PixelSize kSmallestWindowSize{320, 180};

OperatingSystem RunningSystem() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Linux") return OperatingSystem::Linux;
    if (name == "Windows") return OperatingSystem::Windows;
    if (name == "Mac OS X") return OperatingSystem::MacOS;
    if (name == "Android") return OperatingSystem::Android;
    if (name == "iOS") return OperatingSystem::IOS;
    return OperatingSystem::Other;
}

GlWindow OpenWindow() {
    // Input makes a finger of the mouse and a mouse of the finger itself; SDL's copies would double each press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Wayland cannot work without this folder, and trying it prints a complaint of its own.
    if (RunningSystem() == OperatingSystem::Linux && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    return {GlWindow::Kind::OnDisplay, kFirstWindowSize};
}

std::filesystem::path TakeFolder(char* given, const std::string& whenMissing) {
    if (given == nullptr) throw std::runtime_error(whenMissing + " (" + SDL_GetError() + ").");
    const std::unique_ptr<char, decltype(&SDL_free)> text{given, SDL_free};
    return std::filesystem::path(text.get()).parent_path();  // Drops the closing slash.
}

// A read-only or full disk must not keep the game from starting. Each save then fails, and says so, until there is
// room.
std::filesystem::path FindDataFolder() {
    try {
        return TakeFolder(SDL_GetPrefPath(nullptr, kDataFolderName), "There is no folder for saves");
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
    }
    if (const char* data = SDL_getenv("XDG_DATA_HOME")) return std::filesystem::path(data) / kDataFolderName;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : "/dev/null") / ".local" / "share" / kDataFolderName;
}

}  // namespace

SdlPlatform::SdlPlatform()
    : window(OpenWindow()),
      description{.system = RunningSystem(), .memoryMegabytes = SDL_GetSystemRAM()},
      dataFolder(FindDataFolder()) {
    if (SDL_GetDisplayDPI(0, &description.dpi, nullptr, nullptr) != 0) description.dpi = 0;
    SDL_SetWindowMinimumSize(window.Handle(), kSmallestWindowSize.width, kSmallestWindowSize.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

std::filesystem::path SdlPlatform::ProgramFolder() {
    return TakeFolder(SDL_GetBasePath(), "The game's own folder is unknown");
}

double SdlPlatform::BeginFrame() {
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<double>(frameStart - previous).count();
}

// Counting from when the last frame was due, not from when it came, keeps oversleeping from adding up.
void SdlPlatform::FinishFrame(double leastSeconds) {
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(leastSeconds));
    frameDue = std::max(frameDue + length, Clock::now());
    std::this_thread::sleep_until(frameDue);
}

std::uint32_t SdlPlatform::RandomSeed() {
    return std::random_device()();
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (auto translated = TranslateEvent(event, window.Handle())) events.push_back(std::move(*translated));
    }
}

void SdlPlatform::SetTextEntry(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

PixelSize SdlPlatform::ScreenSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.Handle(), &size.width, &size.height);
    return size;
}

PixelSize SdlPlatform::DisplaySize() const {
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0) return {};
    return {display.w, display.h};
}

void SdlPlatform::SetMode(WindowMode newMode, PixelSize size) {
    if (newMode == WindowMode::FullScreen && mode == newMode) return;
    mode = newMode;
    SDL_Window* handle = window.Handle();
    if (mode == WindowMode::FullScreen) {
        // Full screen is the window manager's to grant; where there is none, covering the display does as well.
        size = DisplaySize();
    } else {
        SDL_SetWindowFullscreen(handle, 0);
        SDL_RestoreWindow(handle);
    }
    const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(handle), 0)));
    SDL_SetWindowSize(handle, size.width, size.height);
    SDL_SetWindowPosition(handle, centre, centre);
    if (mode == WindowMode::FullScreen) SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPlatform::WantsPicture() const {
    return (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED) == 0;
}

void SdlPlatform::Present() {
    SDL_GL_SwapWindow(window.Handle());
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Brackwood
