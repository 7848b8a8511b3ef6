#pragma once

#include <vector>

namespace Brackwood {

/// The reference room drawn with nothing but OpenGL calls: the yardstick. What it makes goes with the context.
class BareRoom {
public:
    BareRoom();

    void Draw() const;

private:
    std::vector<unsigned> textures;
    unsigned stage = 0;
    unsigned framebuffer = 0;
    unsigned vertexArray = 0;
    unsigned spriteProgram = 0;
    unsigned passProgram = 0;
};

}  // namespace Brackwood
