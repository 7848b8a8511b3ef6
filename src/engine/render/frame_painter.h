#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/list_painter.h"
#include "engine/render/post_effects.h"
#include "engine/render/renderer.h"

namespace Brackwood {

/// Puts a frame together: the cameras' views, their effects and the overlay.
class FramePainter {
public:
    explicit FramePainter(TextureStore& textures) : textures(textures), painter(textures) {}

    void Paint(const std::function<void(DrawList&)>& drawOverlay);
    /// The same frame, drawn aside and read back.
    Picture Capture(const std::function<void(DrawList&)>& drawOverlay);
    /// Drops the effects' programs, which are linked when first drawn.
    void ForgetScene() { passShaders.clear(); }

private:
    struct Visible {
        int layer;
        int order;
        float nearness;
        std::size_t place;
        Renderer* renderer;

        auto operator<=>(const Visible&) const = default;
    };

    /// A null target is the screen.
    void PaintInto(RenderTexture* target, const std::function<void(DrawList&)>& drawOverlay);
    void PaintCamera(const Camera& camera, RenderTexture* target);
    void PaintWorld(const Camera& camera, const Viewport& viewport, Color tint);
    void FindVisible(const Camera& camera);
    void PaintPass(const PostEffects& effects, const Viewport& viewport);
    void Bind(RenderTexture* target);

    TextureStore& textures;
    ListPainter painter;
    DrawList list;
    LiveList<Renderer> renderers;
    LiveList<PostVolume> volumes;
    std::vector<Visible> visible;
    std::map<unsigned, Shader> passShaders;
    /// Holds the world while it waits for a pass.
    RenderTexture stage;
};

}  // namespace Brackwood
