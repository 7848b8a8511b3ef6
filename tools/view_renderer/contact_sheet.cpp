/*
 * Shrinks pictures to thumbnails, writes a label across the foot of each, and lays them out on one
 * sheet. Add() does the shrinking and labelling at once, so Compose() only copies finished
 * thumbnails into a grid. Rows of a picture count from the bottom, which is why the first label
 * line and the first row of the sheet get the highest y.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace Brackwood {
namespace {

constexpr int kWidestThumbnail = 480;
constexpr int kGap = 6;
constexpr Pixel kPaper{60, 56, 54, 255};
constexpr int kLetterPixels = 15;
constexpr int kSmallestLetterPixels = 9;
constexpr int kLabelMargin = 4;
// The share of black mixed into the picture behind the letters.
constexpr float kBandDarkness = 0.7f;

// Advances are in ems, so a line is shaped once and can be measured and drawn at any size.
float WidthOf(const std::vector<Typeface::Glyph>& glyphs, int pixelsPerEm) {
    float ems = 0;
    for (const Typeface::Glyph& glyph : glyphs) ems += glyph.advance;
    return ems * static_cast<float>(pixelsPerEm);
}

/// White letters from the pen at `left`, on the baseline `baseline` counted from the bottom; what passes the right
/// edge is cut off.
void Write(Picture& picture, const Typeface& face, const std::vector<Typeface::Glyph>& glyphs, int pixelsPerEm,
           float left, int baseline) {
    float pen = left;
    for (const Typeface::Glyph& glyph : glyphs) {
        const Typeface::Bitmap ink = face.Paint(glyph.id, pixelsPerEm, false);
        // Only the place of each letter is rounded, not the pen, so rounding errors do not add up
        // along the line.
        const int x0 = static_cast<int>(std::lround(pen + glyph.xOffset * static_cast<float>(pixelsPerEm))) + ink.left;
        const int top =
            baseline + static_cast<int>(std::lround(glyph.yOffset * static_cast<float>(pixelsPerEm))) + ink.top;
        auto coverage = ink.coverage.begin();
        for (int row = 0; row < ink.height; ++row) {
            for (int column = 0; column < ink.width; ++column) {
                // The iterator must step on before the bounds test, or skipped pixels would shift
                // all that follow. Coverage starts with the top row, so y falls as `row` grows.
                const float cover = static_cast<float>(*coverage++) / 255;
                const int x = x0 + column;
                const int y = top - row;
                if (x < 0 || y < 0 || x >= picture.Width() - kLabelMargin || y >= picture.Height()) continue;
                Pixel& pixel = picture.At(x, y);
                pixel = Pixel::From(Lerp(pixel.ToColor(), kWhite, cover));
            }
        }
        pen += glyph.advance * static_cast<float>(pixelsPerEm);
    }
}

/// The lines across a darkened band at the foot, the first line highest. A long line is set smaller, down to a size
/// that can still be read, and then cut off.
void Label(Picture& picture, const std::vector<std::string>& lines) {
    const Ref<Font> font = Font::Default();
    // Without a font the thumbnail simply stays unlabelled.
    if (!font || lines.empty()) return;
    // The face that serves the letter A is used for all characters of the label.
    const Typeface& face = *font->CutFor(U'A', false).face;

    const int lineHeight = kLetterPixels + kLabelMargin;
    // Two lines take 2 * 19 + 4 = 42 rows, or the whole picture if it is lower than that.
    const int band = std::min(picture.Height(), static_cast<int>(lines.size()) * lineHeight + kLabelMargin);
    for (int y = 0; y < band; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Pixel& pixel = picture.At(x, y);
            pixel = Pixel::From(Lerp(pixel.ToColor(), kBlack, kBandDarkness));
        }
    }

    const float room = static_cast<float>(picture.Width() - 2 * kLabelMargin);
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::u32string characters = DecodeUtf8(lines[index]);
        const auto glyphs = face.Shape(characters, 0, characters.size());
        const float width = WidthOf(glyphs, kLetterPixels);
        const int size = width <= room ? kLetterPixels
                                       : std::max(kSmallestLetterPixels,
                                                  static_cast<int>(static_cast<float>(kLetterPixels) * room / width));
        // With two lines the band is 42 high, and the baselines lie at 27 and 8.
        const int baseline = band - static_cast<int>(index + 1) * lineHeight + kLabelMargin;
        Write(picture, face, glyphs, size, kLabelMargin, baseline);
    }
}

}  // namespace

void ContactSheet::Add(const Picture& picture, const std::vector<std::string>& label) {
    // Rounds up so that no thumbnail is wider than the limit: 1280 by 720 is shrunk by 3 to 426 by
    // 240. Pixels left over at the right and the top are dropped.
    const int shrink = (picture.Width() + kWidestThumbnail - 1) / kWidestThumbnail;
    Picture& small = thumbnails.emplace_back(picture.Width() / shrink, picture.Height() / shrink);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            Color sum = kClear;
            // Averages a square block of pixels. With a shrink of 3, sample 5 is column 2 of row 1
            // in the block.
            for (int sample = 0; sample < shrink * shrink; ++sample) {
                sum = sum + picture.At(x * shrink + sample % shrink, y * shrink + sample / shrink).ToColor();
            }
            small.At(x, y) = Pixel::From(sum * (1.0f / static_cast<float>(shrink * shrink)));
        }
    }
    Label(small, label);
}

Picture ContactSheet::Compose() const {
    const int count = static_cast<int>(thumbnails.size());
    // Close to a square: 7 thumbnails give 3 columns and 3 rows. There must be at least one
    // thumbnail, as the division below and front() rely on it.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    // The first thumbnail sets the cell for all, so the pictures added must be of one size.
    const glm::ivec2 cell(thumbnails.front().Width() + kGap, thumbnails.front().Height() + kGap);
    Picture sheet(columns * cell.x + kGap, rows * cell.y + kGap, kPaper);
    for (int index = 0; index < count; ++index) {
        const Picture& small = thumbnails[index];
        // In a sheet of 3 rows, index 0 goes to row 2, the top one. The added gap leaves a border
        // at the left and the bottom.
        const glm::ivec2 corner = glm::ivec2(index % columns, rows - 1 - index / columns) * cell + kGap;
        for (int y = 0; y < small.Height(); ++y) {
            std::copy_n(&small.At(0, y), small.Width(), &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

}  // namespace Brackwood
