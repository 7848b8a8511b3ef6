#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace Brackwood {

/// A colour as a picture stores it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A grid of pixels in memory, with straight alpha. Like the screen, it counts from the bottom left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    /// Throws if the file is missing or damaged.
    static Picture Load(const std::filesystem::path& file);
    /// Throws if the bytes are not a whole PNG.
    static Picture DecodePng(std::string_view bytes);
    /// The size of a PNG file's picture, read without decoding it. Throws if the file is not a PNG.
    static glm::ivec2 ReadSize(const std::filesystem::path& file);
    /// A picture of a PNG file's size, to be filled by `ReadFrom`. Throws if the file is not a PNG or too large.
    static Picture RoomFor(const std::filesystem::path& file);

    /// Fills the picture from a PNG file of its size. Whatever the reading takes is given back before it returns, so
    /// a reading leaves nothing behind in the heap of the thread that does it. Throws if the file is missing, damaged
    /// or of another size.
    void ReadFrom(const std::filesystem::path& file);

    std::string EncodePng() const;
    /// Writes a PNG file, and its folder if need be. Throws if it cannot.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    /// Throws outside the picture.
    Pixel& At(int x, int y);
    const Pixel& At(int x, int y) const;

    /// Row by row, the bottom row first.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Brackwood
