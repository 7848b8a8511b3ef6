#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace Brackwood {

/// A text turned into glyphs once, in ems, so that trying another size or width costs only the line breaks.
class TextLayout {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    struct Glyph {
        Font::Cut cut;
        Typeface::Glyph shape;
        std::optional<Color> color;
        bool blank = false;
        bool mayBreakAfter = false;
        bool mustBreakAfter = false;
        Vec2 pen{0};  ///< On the baseline, after `Place`.
    };

    void Shape(const StyledText& text, const Font& font, bool bold);
    /// Breaks the lines for a width and returns the size of the block.
    Vec2 Wrap(float size, float width, float lineHeight);
    /// The largest size in a range at which the text fits a box without cutting a word, else the smallest.
    float FitSize(float smallest, float largest, Vec2 box, bool wrap, float lineHeight);
    /// Puts the wrapped lines into a box; `align` runs from (0, 0), bottom left, to (1, 1), top right.
    void Place(const Rect& box, Vec2 align);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    int CharacterCount() const { return characterCount; }
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// The placed block, without the spaces at the ends of its lines.
    const Rect& Block() const { return block; }
    /// A rectangle of no width and one line's height in front of a character, or behind the last one.
    Rect CaretAt(int character) const;
    int CharacterNearest(Vec2 point) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        Vec2 topLeft{0};
    };

    void AddRun(const StyledText& text, Font::Cut cut, size_t begin, size_t end);
    void MarkBreaks(const std::u32string& characters);
    size_t EndOfLine(size_t begin, float ems);
    int CharacterOf(size_t glyph) const;

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    int characterCount = 0;
    float fontSize = 0;
    float lineStep = 0;
    bool cutsAWord = false;
    Vec2 blockSize{0};
    Rect block{};
};

}  // namespace Brackwood
