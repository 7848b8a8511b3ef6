#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace art {

/// A rectangle of pixels, y down; `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelRect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect Within(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// An image with alpha.
class Picture {
public:
    Picture(int width, int height);
    static Picture Read(const std::filesystem::path& png);
    void Write(const std::filesystem::path& png) const;

    cairo_surface_t* Surface() const { return surface.get(); }
    Painter Paint() { return {cairo_create(surface.get()), cairo_destroy}; }
    /// The smallest rectangle that holds all that is not clear.
    PixelRect InkBounds() const;
    Picture Cut(const PixelRect& rect) const;

private:
    explicit Picture(cairo_surface_t* owned);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace art
