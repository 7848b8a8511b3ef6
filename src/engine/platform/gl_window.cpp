#include "engine/platform/gl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Libraries stay loaded, or all that the graphics driver still holds would count as leaked once it is gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker guesses where a loaded library's thread storage begins and how long it is from the 16 bytes in front
// of it, wherever that storage lies 16 bytes into a page. The software renderer's code generator keeps such storage,
// and where the allocator happens to put it there, the guess reads whatever lies in front, and the checker dies at
// exit scanning a made-up range. That storage is found anyway, through the thread's own table that points to it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Brackwood {
namespace {

// The graphics driver and the desktop's libraries leak a little as they start.
#ifdef __SANITIZE_ADDRESS__
using ExcuseLeaks = __lsan::ScopedDisabler;
#else
struct ExcuseLeaks {};
#endif

constexpr const char* kNoGraphics = "OpenGL ES 3 is not available";

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ").");
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    return unseen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    [[maybe_unused]] ExcuseLeaks excuse;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    if (FellBackOnUnseenDriver()) {
        SDL_Quit();
        throw std::runtime_error("There is no display.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(Kind kind, PixelSize size)
    : video(kind), window(OpenWindow(size)), context(nullptr, SDL_GL_DeleteContext) {
    [[maybe_unused]] ExcuseLeaks excuse;
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail(kNoGraphics);
}

void GlWindow::ReplaceSurface(PixelSize size) {
    Window replacement = OpenWindow(size);
    if (SDL_GL_MakeCurrent(replacement.get(), context.get()) != 0) Fail(kNoGraphics);
    window = std::move(replacement);
}

GlWindow::Window GlWindow::OpenWindow(PixelSize size) {
    [[maybe_unused]] ExcuseLeaks excuse;
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Window opened{
        SDL_CreateWindow("Brackwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, kFlags),
        SDL_DestroyWindow};
    if (!opened) Fail(kNoGraphics);
    return opened;
}

}  // namespace Brackwood
