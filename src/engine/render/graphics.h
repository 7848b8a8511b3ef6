#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

namespace Brackwood {

class Camera;
class FramePainter;

/// Draws the frames: each camera's view with its effects, then the screen overlay. Reach it with
/// `Service<Graphics>()`. Until `Start` is called it draws nothing, and the rest of the module works without it.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Call once an OpenGL ES 3 context is current. It must stay so until the services are gone.
    void Start();

    /// Draws the screen. Below the highest quality level the world has fewer pixels; the overlay is always sharp.
    void DrawFrame();
    /// The screen as it would be drawn now, or nothing if there is no drawing.
    std::optional<Picture> CaptureScreen();

    /// Starts decoding the pictures that the main camera would show from `position`, hidden ones included.
    /// Call it when the fade of a view change begins.
    void PrefetchAround(Vec3 position);

    /// Takes off the device what the scene that has gone put there: the render targets, the pictures from files, and
    /// the programs of the screen effects' combinations, which its volumes chose. Each is made again when next drawn.
    void ForgetScene();

    /// Adds what lies over the finished picture, in screen pixels.
    std::function<void(DrawList&)> drawOverlay;

private:
    void FollowCamera();

    std::unique_ptr<FramePainter> painter;
    Ref<Camera> followed;
    Vec3 followedPosition{0};
};

}  // namespace Brackwood
