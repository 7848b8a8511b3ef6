#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace Brackwood {
namespace {

constexpr int kWidestThumbnail = 480;
constexpr int kGap = 6;
constexpr Pixel kPaper{60, 56, 54, 255};

}  // namespace

void ContactSheet::Add(const Picture& picture) {
    const int shrink = (picture.Width() + kWidestThumbnail - 1) / kWidestThumbnail;
    Picture& small = thumbnails.emplace_back(picture.Width() / shrink, picture.Height() / shrink);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            Color sum = kClear;
            for (int sample = 0; sample < shrink * shrink; ++sample) {
                sum = sum + picture.At(x * shrink + sample % shrink, y * shrink + sample / shrink).ToColor();
            }
            small.At(x, y) = Pixel::From(sum * (1.0f / static_cast<float>(shrink * shrink)));
        }
    }
}

Picture ContactSheet::Compose() const {
    const int count = static_cast<int>(thumbnails.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const glm::ivec2 cell(thumbnails.front().Width() + kGap, thumbnails.front().Height() + kGap);
    Picture sheet(columns * cell.x + kGap, rows * cell.y + kGap, kPaper);
    for (int index = 0; index < count; ++index) {
        const Picture& small = thumbnails[index];
        const glm::ivec2 corner = glm::ivec2(index % columns, rows - 1 - index / columns) * cell + kGap;
        for (int y = 0; y < small.Height(); ++y) {
            std::copy_n(&small.At(0, y), small.Width(), &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

}  // namespace Brackwood
