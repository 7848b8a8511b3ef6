#pragma once

#include <optional>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace Brackwood {

class DrawList;
class TextLayout;

/// The quads of a placed text, kept until the text or its size on screen changes.
class TextMesh {
public:
    void Invalidate() { paintedSize = 0; }
    void Draw(DrawList& list, const TextLayout& layout, Color color, std::optional<Color> glow = {});

private:
    struct Quad {
        GlyphAtlas::Entry entry;
        std::optional<Color> color;
    };

    void Build(const TextLayout& layout);

    std::vector<Quad> letters;
    std::vector<Quad> halos;
    int paintedSize = 0;
    int generation = 0;
    bool hasHalos = false;
};

}  // namespace Brackwood
