/*
 * Turns a placed layout into textured quads for the draw list. `Draw` rebuilds the kept quads when
 * the painted size, the atlas generation or the presence of a glow changes, and otherwise only
 * colours them afresh. `Build` relies on the size and the halo flag that `Draw` stores just before
 * calling it.
 */
#include "engine/text/text_mesh.h"

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace Brackwood {

void TextMesh::Draw(DrawList& list, const TextLayout& layout, Color color, std::optional<Color> glow) {
    const int wantedSize = GlyphAtlas::PaintedSize(layout.FontSize() * list.PixelsPerUnit());
    const int atlasGeneration = Service<GlyphAtlas>().Generation();
    if (wantedSize != paintedSize || atlasGeneration != generation || glow.has_value() != hasHalos) {
        paintedSize = wantedSize;
        generation = atlasGeneration;
        hasHalos = glow.has_value();
        Build(layout);
    }

    const auto add = [&](const Quad& quad, Color ink) {
        ink.a *= color.a;
        list.AddQuad({.texture = quad.entry.page}, quad.entry.area, ink, quad.entry.uv);
    };
    // `Build` fills the halos only when there is a glow, so the dereference holds. They go in
    // before the first letter, so that none follows a neighbour in drawing order.
    for (const Quad& halo : halos) add(halo, *glow);
    // The fallback has alpha 1 because `add` multiplies by the text's alpha; passing `color` whole
    // would turn 0.5 into 0.25.
    for (const Quad& letter : letters) add(letter, letter.color.value_or(Color{color.r, color.g, color.b, 1}));
}

void TextMesh::Build(const TextLayout& layout) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float size = layout.FontSize();
    letters.clear();
    halos.clear();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.blank) continue;
        const Vec2 origin = glyph.pen + Vec2(glyph.shape.xOffset, glyph.shape.yOffset) * size;
        const auto keep = [&](std::vector<Quad>& quads, GlyphAtlas::Entry entry) {
            // Scales from ems to layout units: at size 20, an edge at 0.5 lands 10 units from the
            // origin.
            entry.area = {origin + entry.area.min * size, origin + entry.area.max * size};
            if (entry.page) quads.push_back({entry, glyph.color});
        };
        keep(letters, atlas.Letter(glyph.cut, glyph.shape.id, paintedSize));
        if (hasHalos) keep(halos, atlas.Halo(glyph.cut, glyph.shape.id));
    }
}

}  // namespace Brackwood
