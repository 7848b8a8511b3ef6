/*
 * Paints glyphs on demand into shared texture pages and remembers where each one went. Letter and
 * Halo look up a key and, when it is new, pass the painted bitmap to Store, which packs it in rows
 * from the top of the newest page. Entries hold raw page pointers, so Trim drops entries and pages
 * together and raises the generation to tell holders to ask again.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace Brackwood {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 12;
constexpr int kGap = 2;
constexpr float kSizesPerDoubling = 3;
constexpr float kSmallestSize = 16;
constexpr float kLargestDoubledSize = 64;
constexpr float kLargestSize = 512;

constexpr int kHaloKey = 0;
constexpr int kHaloSize = 32;
constexpr int kBlurRadius = 2;
constexpr int kBlurRounds = 3;
constexpr int kHaloGain = 2;

/// Averages each row over a short span and writes it as a column, so that two calls blur both ways.
Typeface::Bitmap BlurAndTranspose(const Typeface::Bitmap& source) {
    // Width and height trade places, and the blurred direction grows by 4 pixels to hold the
    // spread.
    Typeface::Bitmap result{source.left, source.top, source.height, source.width + 2 * kBlurRadius, {}};
    result.coverage.resize(result.width * result.height);
    for (int row = 0; row < source.height; ++row) {
        for (int x = 0; x < result.height; ++x) {
            int sum = 0;
            // The span is the five source pixels that end at x, so the result sits 2 pixels
            // further along, which Blur makes up for by moving the origin. Pixels outside the
            // source count as clear: a lone 255 becomes five pixels of 51.
            for (int from = std::max(0, x - 2 * kBlurRadius); from <= std::min(x, source.width - 1); ++from) {
                sum += source.coverage[row * source.width + from];
            }
            result.coverage[x * result.width + row] = static_cast<uint8_t>(sum / (2 * kBlurRadius + 1));
        }
    }
    return result;
}

// Each round adds 2 pixels on every side, so three rounds make a 20 by 30 bitmap 32 by 42, with
// its left 6 lower and its top 6 higher.
Typeface::Bitmap Blur(Typeface::Bitmap bitmap) {
    if (bitmap.coverage.empty()) return bitmap;
    for (int round = 0; round < kBlurRounds; ++round) {
        bitmap = BlurAndTranspose(BlurAndTranspose(bitmap));
        bitmap.left -= kBlurRadius;
        bitmap.top += kBlurRadius;
    }
    for (uint8_t& value : bitmap.coverage) value = static_cast<uint8_t>(std::min(255, value * kHaloGain));
    return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::PaintedSize(float pixelsPerEm) {
    // Small text is painted at up to twice its size, which stays crisp wherever it falls between pixels. Sizes go in
    // steps so that a growing text is painted only a few times.
    const float steps = std::log2(std::max(pixelsPerEm, 1.f)) * kSizesPerDoubling;
    // At 20 pixels per em, doubled is 32 and single about 20.2, so 32 is painted. At 100, doubled
    // is capped at 64 and single, about 101.6, wins and is cut to 101.
    const float doubled = 2 * std::exp2(std::floor(steps) / kSizesPerDoubling);
    const float single = std::exp2(std::ceil(steps) / kSizesPerDoubling);
    const float size = std::max(std::min(doubled, kLargestDoubledSize), single);
    return static_cast<int>(std::clamp(size, kSmallestSize, kLargestSize));
}

const GlyphAtlas::Entry& GlyphAtlas::Letter(Font::Cut cut, uint32_t glyph, int paintedSize) {
    const auto [found, isNew] = entries.try_emplace({cut.face, cut.thickened, glyph, paintedSize});
    // The reference stays good while other glyphs are added, as map nodes do not move, but not
    // past a Trim that clears.
    if (isNew) found->second = Store(cut.face->Paint(glyph, paintedSize, cut.thickened), paintedSize);
    return found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::Halo(Font::Cut cut, uint32_t glyph) {
    // The key 0 cannot meet a size from PaintedSize, which is at least 16. One halo serves text of
    // every size, since its area is in ems.
    const auto [found, isNew] = entries.try_emplace({cut.face, cut.thickened, glyph, kHaloKey});
    if (isNew) found->second = Store(Blur(cut.face->Paint(glyph, kHaloSize, cut.thickened)), kHaloSize);
    return found->second;
}

void GlyphAtlas::Trim() {
    if (pages.size() <= kMostPages) return;
    // The cursor can stay as it is, because Store starts afresh whenever there are no pages.
    entries.clear();
    pages.clear();
    ++generation;
}

GlyphAtlas::Entry GlyphAtlas::Store(const Typeface::Bitmap& bitmap, int paintedSize) {
    // A bitmap over 1020 pixels either way would not fit a page with its gaps, and is treated like
    // a glyph without ink.
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSize - 2 * kGap) return {};
    // A full row moves the cursor below its tallest bitmap. Only then is the height checked, so a
    // new page opens when the new row does not fit.
    if (cursor.x + bitmap.width + kGap > kPageSize) {
        cursor = {kGap, cursor.y + shelfHeight + kGap};
        shelfHeight = 0;
    }
    if (pages.empty() || cursor.y + bitmap.height + kGap > kPageSize) {
        pages.push_back(Texture::MakeCoverage(kPageSize, kPageSize));
        cursor = {kGap, kGap};
        shelfHeight = 0;
    }
    pages.back()->WriteCoverage(cursor.x, cursor.y, bitmap.width, bitmap.height, bitmap.coverage);

    // A clear pixel all round keeps the soft edge from being cut off. The bitmap's top row is its first.
    const Vec2 size = Vec2(bitmap.width, bitmap.height) + 2.f;
    // The border takes 1 of the 2 pixels of gap, so the rectangles of neighbours touch but do not
    // overlap.
    const Vec2 first = Vec2(cursor) - 1.f;
    const Vec2 bottomLeft = Vec2(bitmap.left, bitmap.top - bitmap.height) - 1.f;
    cursor.x += bitmap.width + kGap;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    const float page = kPageSize;
    const float em = static_cast<float>(paintedSize);
    // The uv's first corner takes the larger y, because the bitmap's bottom row is its last while
    // the area's y runs upwards.
    return {pages.back().get(),
            {Vec2(first.x, first.y + size.y) / page, Vec2(first.x + size.x, first.y) / page},
            {bottomLeft / em, (bottomLeft + size) / em}};
}

}  // namespace Brackwood
