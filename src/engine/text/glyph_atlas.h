#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/maths.h"
#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace Brackwood {

class Texture;

/// The textures into which glyphs are painted as they are first needed. Reach it with `Service<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a glyph without ink.
        Rect uv{};
        Rect area{};  ///< In ems from the pen.
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// The size at which to paint a text whose em covers so many screen pixels.
    static int PaintedSize(float pixelsPerEm);

    const Entry& Letter(Font::Cut cut, uint32_t glyph, int paintedSize);
    /// The glyph blurred.
    const Entry& Halo(Font::Cut cut, uint32_t glyph);

    /// Starts afresh once many sizes have piled up. Call it between frames.
    void Trim();
    /// Changes when the entries handed out so far are no longer valid.
    int Generation() const { return generation; }

private:
    using Key = std::tuple<const Typeface*, bool, uint32_t, int>;

    Entry Store(const Typeface::Bitmap& bitmap, int paintedSize);

    std::map<Key, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    int generation = 0;
};

}  // namespace Brackwood
