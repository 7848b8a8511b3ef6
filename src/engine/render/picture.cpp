/*
 * Converts between PNG data and rows of 8-bit RGBA pixels with libpng's simplified interface. A
 * reading begins with the header, which gives the size, then chooses the format, and then decodes
 * into a picture of that size. Load and DecodePng do this in one go, while RoomFor and ReadFrom
 * split it, so that one thread can allocate and another decode. Errors from libpng become
 * exceptions.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/platform/files.h"

namespace Brackwood {
namespace {

// At this limit a picture takes 16384 * 16384 * 4 bytes, or 1 GiB. Room checks it before
// allocating, as the size comes from the file's header.
constexpr png_uint_32 kLargestSide = 16384;

/// One reading or writing of a PNG, which frees what libpng holds however it ends.
struct Png : png_image {
    // libpng requires the structure to be zeroed and its version set before any call.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void Check(int result, std::string_view what) const {
        if (result == 0) throw std::runtime_error(fmt::format("{}: {}", what, static_cast<const char*>(message)));
    }

    /// Negative, since a file holds the top row first.
    png_int_32 RowStride() const { return -static_cast<png_int_32>(width * sizeof(Pixel)); }

    /// A picture of the file's size, to read into.
    Picture Room(std::string_view what) {
        if (width > kLargestSide || height > kLargestSide) {
            throw std::runtime_error(fmt::format("{}: the picture is too large", what));
        }
        // Beginning a reading sets this to the file's own format. Changing it before the decoding
        // makes libpng convert to four bytes a pixel, which is the layout of Pixel.
        format = PNG_FORMAT_RGBA;
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    // The picture must already have the size in the header. With a negative stride the pointer
    // still names the start of the buffer, and libpng puts the first row of the file at its end.
    void ReadInto(Picture& picture, std::string_view what) {
        Check(png_image_finish_read(this, nullptr, picture.Pixels().data(), RowStride(), nullptr), what);
    }

    Picture FinishReading(std::string_view what) {
        Picture picture = Room(what);
        ReadInto(picture, what);
        return picture;
    }
};

// Rounds to the nearest byte, so 0.5 becomes 128, and values outside 0 to 1 are clamped. A byte
// that goes through FromByte and back is unchanged.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

float FromByte(std::uint8_t value) {
    return static_cast<float>(value) / 255;
}

/// The whole file, up to many times the largest drawing.
std::string ReadPng(const std::filesystem::path& file) {
    constexpr std::uintmax_t kMostBytes = 256 << 20;
    return Files::ReadText(file, kMostBytes, Files::Links::Followed);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)};
}

Picture::Picture(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
    // The cast comes before the product, which could overflow an int. A side of 0 gives an empty
    // picture, which EncodePng refuses.
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Picture Picture::Load(const std::filesystem::path& file) {
    const std::string bytes = ReadPng(file);
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), file.string());
    return png.FinishReading(file.string());
}

void Picture::ReadFrom(const std::filesystem::path& file) {
    const std::string what = file.string();
    const std::string bytes = ReadPng(file);
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), what);
    // libpng writes as many pixels as the header states, so another size must be refused before
    // the buffer is touched. A failure later, in the decoding, may leave the picture partly
    // overwritten.
    if (std::cmp_not_equal(png.width, width) || std::cmp_not_equal(png.height, height)) {
        throw std::runtime_error(
            fmt::format("{}: the picture is {}x{}, not {}x{} as before", what, png.width, png.height, width, height));
    }
    png.format = PNG_FORMAT_RGBA;
    png.ReadInto(*this, what);
}

Picture Picture::DecodePng(std::string_view bytes) {
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "PNG");
    return png.FinishReading("PNG");
}

// Beginning the reading takes in the header and leaves the file open; the destructor of Png closes
// it.
glm::ivec2 Picture::ReadSize(const std::filesystem::path& file) {
    Png png;
    png.Check(png_image_begin_read_from_file(&png, file.c_str()), file.string());
    return {png.width, png.height};
}

Picture Picture::RoomFor(const std::filesystem::path& file) {
    Png png;
    png.Check(png_image_begin_read_from_file(&png, file.c_str()), file.string());
    return png.Room(file.string());
}

std::string Picture::EncodePng() const {
    if (pixels.empty()) throw std::runtime_error("PNG: the picture is empty");
    Png png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    // An upper bound for the encoded size. The call receives it as the room available and replaces
    // it with the bytes written, to which the string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    png.Check(png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), png.RowStride(), nullptr),
              "PNG");
    bytes.resize(length);
    return bytes;
}

void Picture::Save(const std::filesystem::path& file) const {
    Files::WriteText(file, EncodePng());
}

const Pixel& Picture::At(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range(fmt::format("pixel ({}, {}) is outside the picture", x, y));
    return pixels[static_cast<std::size_t>(y) * width + x];
}

Pixel& Picture::At(int x, int y) {
    // Shares the range check of the const version. The cast is allowed because this object is not
    // const.
    return const_cast<Pixel&>(std::as_const(*this).At(x, y));
}

}  // namespace Brackwood
