#pragma once

#include <map>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/shader.h"

namespace Brackwood {

class TextureStore;

/// A rectangle of whole pixels in a framebuffer.
struct Viewport {
    glm::ivec2 origin{0};
    glm::ivec2 size{1};

    static Viewport Round(const Rect& pixels);
};

/// Turns draw lists into calls to the graphics device.
class ListPainter {
public:
    explicit ListPainter(TextureStore& textures);
    ListPainter(const ListPainter&) = delete;
    ~ListPainter();

    static void Clear(const Viewport& viewport, Color color);
    /// Draws into the bound framebuffer. If `shader` is given, it takes the place of every batch's own.
    void Draw(const DrawList& list, const Viewport& viewport, const Shader* shader = nullptr);

private:
    const Shader& ShaderFor(const DrawList::Batch& batch);
    void SetProperties(const Shader& shader, const PropertyBlock& properties, int& nextUnit);

    TextureStore& textures;
    Shader flat{"flat"};
    Shader textured{"textured"};
    Shader untinted{"untinted"};
    std::map<std::string, Shader> materialShaders;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

}  // namespace Brackwood
