/*
 * Lays out styled text in a box and converts between characters and positions. Shape must come
 * first: it turns the text into glyphs with advances in ems and marks where lines may break. Wrap
 * then splits them into lines at a given size, and Place gives lines and glyphs their positions,
 * which CaretAt and CharacterNearest read. Since advances are in ems, trying another size needs no
 * new shaping.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

namespace Brackwood {
namespace {

/// How far below a line's middle its baseline lies, in ems: the same for every font, so mixed scripts line up.
constexpr float kBaselineDrop = 0.31f;
/// Lets a text fit a box that was made from its own measured size.
constexpr float kSlackEms = 0.002f;
// Ten halvings narrow the range of sizes to 1/1024 of its width.
constexpr int kFitSteps = 10;

// Blanks may hang over the end of a line and do not count towards its width when they trail.
bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000' || character == U'\u200B';
}

}  // namespace

void TextLayout::Shape(const StyledText& text, const Font& font, bool bold) {
    glyphs.clear();
    characterCount = static_cast<int>(text.characters.size());
    const auto cutAt = [&](size_t i) { return font.CutFor(text.characters[i], bold || text.styles[i].bold); };
    // A run is the longest stretch drawn by one cut. Its first character always matches, so each
    // run takes at least one.
    for (size_t begin = 0, end = 0; begin < text.characters.size(); begin = end) {
        const Font::Cut cut = cutAt(begin);
        while (end < text.characters.size() && cutAt(end) == cut) ++end;
        AddRun(text, cut, begin, end);
    }
    MarkBreaks(text.characters);
}

void TextLayout::AddRun(const StyledText& text, Font::Cut cut, size_t begin, size_t end) {
    for (Typeface::Glyph shape : cut.face->Shape(text.characters, begin, end)) {
        const char32_t character = text.characters[shape.character];
        // A newline or other control character keeps its glyph, which carries breaks and carets,
        // but takes no room. Tabs keep their advance.
        if (character < U' ' && character != U'\t') shape.advance = 0;
        glyphs.push_back({cut, shape, text.styles[shape.character].color, IsBlank(character)});
    }
}

void TextLayout::MarkBreaks(const std::u32string& characters) {
    // The library's tables are set up once, on the first call.
    [[maybe_unused]] static const bool kTablesReady = (init_linebreak(), true);
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,
                         breaks.data());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int last = CharacterOf(i + 1) - 1;
        // When several glyphs draw one character, only the last may carry its break, or a line
        // could end inside the character. For a ligature, the break after its last character
        // counts.
        if (last < CharacterOf(i)) continue;
        glyphs[i].mayBreakAfter = breaks[last] == LINEBREAK_ALLOWBREAK;
        // The end of a text counts as a forced break, but starts no further line.
        const bool atEnd = last + 1 == characterCount;
        glyphs[i].mustBreakAfter = atEnd ? characters[last] == U'\n' : breaks[last] == LINEBREAK_MUSTBREAK;
    }
}

int TextLayout::CharacterOf(size_t glyph) const {
    return glyph < glyphs.size() ? static_cast<int>(glyphs[glyph].shape.character) : characterCount;
}

// Returns the index after the line's last glyph. With advances of 0.5 and room for 2 ems, "ab cd"
// overflows at the d and goes back to the chance after the space, so the line is "ab ".
size_t TextLayout::EndOfLine(size_t begin, float ems) {
    float pen = 0;
    size_t lastChance = begin;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        pen += glyphs[i].shape.advance;
        // The first glyph is accepted however wide it is, so each line takes at least one and Wrap
        // always moves on.
        if (!glyphs[i].blank && pen > ems && i > begin) {
            if (lastChance > begin) return lastChance;
            cutsAWord = true;
            return i;
        }
        if (glyphs[i].mustBreakAfter) return i + 1;
        if (glyphs[i].mayBreakAfter) lastChance = i + 1;
    }
    return glyphs.size();
}

Vec2 TextLayout::Wrap(float size, float width, float lineHeight) {
    fontSize = size;
    lineStep = size * lineHeight;
    cutsAWord = false;
    lines.clear();
    blockSize = Vec2(0);
    for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
        Line line{begin, EndOfLine(begin, width / size + kSlackEms)};
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            pen += glyphs[i].shape.advance * size;
            // Blanks between words are included once a later glyph extends the width; trailing
            // ones never are.
            if (!glyphs[i].blank) line.width = pen;
        }
        blockSize.x = std::max(blockSize.x, line.width);
        lines.push_back(line);
    }
    // An empty text, or one that ends in a newline, gets a last line without glyphs, which gives
    // the caret a place and counts towards the height.
    if (glyphs.empty() || glyphs.back().mustBreakAfter) lines.push_back({glyphs.size(), glyphs.size()});
    blockSize.y = lineStep * static_cast<float>(lines.size());
    return blockSize;
}

// Halves the range between a size taken to fit and one that does not, and returns the smallest
// even if that is too large as well. The lines are left as the last size tried made them, which
// may not be the size returned, so call Wrap with the result before Place.
float TextLayout::FitSize(float smallest, float largest, Vec2 box, bool wrap, float lineHeight) {
    const auto fits = [&](float size) {
        // Takes off the slack that Wrap allows, so that rounding does not reject a box of exactly
        // the measured size.
        const Vec2 needed = Wrap(size, wrap ? box.x : kNoLimit, lineHeight) - kSlackEms * size;
        return !cutsAWord && needed.x <= box.x && needed.y <= box.y;
    };
    if (fits(largest)) return largest;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

void TextLayout::Place(const Rect& box, Vec2 align) {
    const Vec2 room = box.max - box.min;
    // An align of 0 puts the block at the box's left or bottom and 1 at its right or top, as y
    // runs upwards.
    block.min = box.min + (room - blockSize) * align;
    block.max = block.min + blockSize;
    float top = block.max.y;
    for (Line& line : lines) {
        // Each line is aligned by its own width, not the block's.
        line.topLeft = {box.min.x + (room.x - line.width) * align.x, top};
        // With a font size of 20, a step of 30 and a top of 100, the baseline is at 100 - 15 - 6.2
        // = 78.8.
        Vec2 pen{line.topLeft.x, top - lineStep / 2 - kBaselineDrop * fontSize};
        for (size_t i = line.begin; i < line.end; ++i) {
            glyphs[i].pen = pen;
            pen.x += glyphs[i].shape.advance * fontSize;
        }
        top -= lineStep;
    }
}

Rect TextLayout::CaretAt(int character) const {
    if (lines.empty()) return {};
    // The search leaves out the last line, which is then the answer when no earlier one holds the
    // character, as for the caret after the whole text. A character that starts a line gets its
    // caret there, not at the end of the line before.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const Line& candidate) { return character < CharacterOf(candidate.end); });
    float x = line->topLeft.x;
    for (size_t i = line->begin; i < line->end; ++i) {
        // A ligature shares its width among its characters.
        const float characters = static_cast<float>(std::max(1, CharacterOf(i + 1) - CharacterOf(i)));
        // Glyphs before the caret count in full and those after it not at all. In a ligature of
        // characters 3 to 5, a caret at 4 has passed a third.
        const float passed = std::clamp(static_cast<float>(character - CharacterOf(i)) / characters, 0.f, 1.f);
        x += glyphs[i].shape.advance * fontSize * passed;
    }
    return {{x, line->topLeft.y - lineStep}, {x, line->topLeft.y}};
}

int TextLayout::CharacterNearest(Vec2 point) const {
    int nearest = 0;
    std::pair least{kNoLimit, kNoLimit};
    for (int character = 0; character <= characterCount; ++character) {
        const Rect caret = CaretAt(character);
        // Pairs compare their first part first, so the nearest line wins and the horizontal
        // distance decides within it. On a tie the earlier character stays.
        const std::pair distance{std::abs((caret.min.y + caret.max.y) / 2 - point.y), std::abs(caret.min.x - point.x)};
        if (distance >= least) continue;
        least = distance;
        nearest = character;
    }
    return nearest;
}

}  // namespace Brackwood
