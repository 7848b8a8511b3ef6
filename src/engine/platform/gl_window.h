#pragma once

#include <memory>
#include <string>

#include "engine/platform/screen.h"

struct SDL_Window;

namespace Brackwood {

/// A window with a current OpenGL ES 3 context. Throws a one-line reason when the machine has none to give.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    GlWindow(Kind kind, PixelSize size);

    SDL_Window* Handle() const { return window.get(); }
    /// An offscreen surface cannot change its size, so this moves the context to a new one.
    void ReplaceSurface(PixelSize size);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    using Window = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    static Window OpenWindow(PixelSize size);

    Video video;
    Window window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Brackwood
