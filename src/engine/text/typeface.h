#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Brackwood {

/// One font file: it shapes runs of characters and paints their glyphs. Lengths are in ems.
class Typeface {
public:
    struct Glyph {
        uint32_t id = 0;
        uint32_t character = 0;  ///< The index of the first character that it stands for.
        float advance = 0;
        float xOffset = 0;
        float yOffset = 0;
    };

    /// Coverage, top row first; `left` and `top` lead from the pen to the first pixel.
    struct Bitmap {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    /// Throws, naming the file, when it is no usable font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view text, size_t begin, size_t end) const;
    /// `thicken` stands in for a bold cut that the family lacks.
    Bitmap Paint(uint32_t glyph, int pixelsPerEm, bool thicken) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace Brackwood
