/*
 * Opens one font file twice, in FreeType for painting and in HarfBuzz for shaping, and keeps both
 * behind `Handles`. `Shape` turns characters into glyph ids and distances in ems, and `Paint`
 * turns such an id into pixels at a chosen size. The ids agree because both libraries read the
 * first face of the same file.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace Brackwood {
namespace {

constexpr float kThickenEms = 0.035f;

// Makes a C library's release function a deleter type without state, so that an `Owned` handle is
// as small as a raw pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace

// Members are destroyed from the last to the first, so the face goes before the library.
// `FT_Done_FreeType` also frees the faces still open, and the other order would release the face
// twice.
struct Typeface::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    handles->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) handles->face.reset(face);
    // The empty handle is tested first, since `FT_IS_SCALABLE` reads through the face. Fonts made
    // only of bitmaps are refused because `Paint` needs outlines.
    if (!handles->face || !FT_IS_SCALABLE(face)) throw std::runtime_error(file.string() + " is not a usable font");

    // The HarfBuzz font keeps references to its face, and the face to its blob, so these local
    // owners may let go at the end of the constructor.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
    handles->shaper.reset(hb_font_create(shaperFace.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    // Glyph 0 is the font's sign for a missing character.
    return FT_Get_Char_Index(handles->face.get(), character) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, size_t begin, size_t end) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Passes the whole text and marks a run in it, so that the shaper sees the neighbours of the
    // run and clusters count from the start of the text. A run that begins at 5 yields 5 as its
    // first character, not 0.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script. Direction and language must be set
    // before it, or they would be guessed from the text and the process locale.
    hb_buffer_guess_segment_properties(buffer.get());
    // Old-style figures make a 1 look like an I and a 0 like an o, which a puzzle's clue cannot afford.
    const hb_feature_t liningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles->shaper.get(), buffer.get(), &liningFigures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to the face's units per em, so dividing by them gives ems:
    // 1024 of 2048 units is 0.5.
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / handles->face->units_per_EM; };
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph id and no longer a character. A ligature of
        // characters 3 and 4 has cluster 3.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ems(places[i].x_advance), ems(places[i].x_offset),
                     ems(places[i].y_offset)};
    }
    return glyphs;
}

// Gives an empty bitmap when any FreeType step fails. Though const, it changes the size and glyph
// slot of the shared face, so calls on one typeface must not overlap.
Typeface::Bitmap Typeface::Paint(uint32_t glyph, int pixelsPerEm, bool thicken) const {
    const FT_Face face = handles->face.get();
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // Must come before rendering, while the slot still holds an outline. Outlines are measured in
    // 64ths of a pixel: at 40 pixels per em the strength is 89 units, about 1.4 pixels.
    if (thicken) FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(kThickenEms * pixelsPerEm * 64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Bitmap bitmap{slot->bitmap_left,
                  slot->bitmap_top,
                  static_cast<int>(slot->bitmap.width),
                  static_cast<int>(slot->bitmap.rows),
                  {}};
    bitmap.coverage.resize(bitmap.width * bitmap.height);
    // Copies row by row because the pitch, the distance between rows in bytes, may exceed the
    // width. The copy is needed because the next glyph loaded overwrites the slot.
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.width,
                    bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

}  // namespace Brackwood
