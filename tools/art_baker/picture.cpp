/*
 * Wraps cairo image surfaces so that they free themselves and report failures as exceptions.
 * Pixels are read directly only to find the ink; the rest goes through cairo.
 */
#include "picture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace art {

// Rectangles that do not meet give an inverted result, which IsEmpty reports: 0 to 10 within 20 to
// 30 has left 20 and right 10.
PixelRect PixelRect::Within(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// Cairo reports failure through the surface's status, not a null pointer. The member already owns
// the surface by then, so throwing still frees it.
Picture::Picture(cairo_surface_t* owned) : surface(owned, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(owned)) {
        throw std::runtime_error(std::string("cannot make a picture: ") + cairo_status_to_string(status));
    }
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::Read(const std::filesystem::path& png) {
    return Picture(cairo_image_surface_create_from_png(png.c_str()));
}

void Picture::Write(const std::filesystem::path& png) const {
    if (const cairo_status_t status = cairo_surface_write_to_png(Surface(), png.c_str())) {
        throw std::runtime_error("cannot write " + png.string() + ": " + cairo_status_to_string(status));
    }
}

PixelRect Picture::InkBounds() const {
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(Surface());
    const int width = cairo_image_surface_get_width(Surface());
    const int height = cairo_image_surface_get_height(Surface());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(Surface());

    // Starts inside out, so that the first row with ink sets all four sides.
    PixelRect ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed the width, so rows are found before the cast.
        // Alpha is the top byte of each pixel.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface()) + y * stride);
        int first = 0;
        int end = width;
        while (first < end && row[first] >> 24 == 0) ++first;
        while (first < end && row[end - 1] >> 24 == 0) --end;
        if (first < end) ink = {std::min(ink.left, first), std::min(ink.top, y), std::max(ink.right, end), y + 1};
    }
    return ink.IsEmpty() ? PixelRect{} : ink;
}

// Shifts the source so that the corner of `rect` lands on (0, 0); parts beyond the source stay
// clear.
Picture Picture::Cut(const PixelRect& rect) const {
    Picture cut(rect.Width(), rect.Height());
    const Painter painter = cut.Paint();
    cairo_set_source_surface(painter.get(), Surface(), -rect.left, -rect.top);
    cairo_paint(painter.get());
    return cut;
}

}  // namespace art
