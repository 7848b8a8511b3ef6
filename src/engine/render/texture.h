#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/assets.h"

namespace Brackwood {

struct TextureData;
template <class T>
class Type;

/// A picture that can be drawn. One that comes from a file is decoded when it is first needed, and is dropped from
/// memory again when the camera has left it behind.
class Texture : public Asset {
public:
    /// `name` is a PNG file among the assets.
    static std::unique_ptr<Texture> LoadFile(const std::string& name);
    /// One opaque white pixel.
    static Texture& White();

    Texture(std::filesystem::path file, glm::ivec2 size);
    explicit Texture(Picture picture);
    /// A clear texture of one byte a pixel, drawn as white of that opacity: for glyphs. Fill it with `WriteCoverage`.
    static std::unique_ptr<Texture> MakeCoverage(int width, int height);
    ~Texture() override;

    int Width() const;
    int Height() const;

    /// Added to the mip level at which the texture is drawn: below 0 is sharper.
    float MipBias() const;
    void SetMipBias(float bias);

    /// A copy of the pixels of a texture that was made from a file or a picture. Throws if the file is damaged.
    Picture ReadPixels() const;
    /// Replaces the pixels, and with them the size.
    void WritePixels(Picture picture);
    /// Writes a block of `width` × `height` bytes into a coverage texture. Row n of it lands on row `y` + n.
    void WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    /// Starts decoding in the background, so that the first draw need not wait.
    void Prefetch() const;
    /// Whether the pixels are ready for drawing.
    bool IsResident() const;

    /// For the renderer's own use.
    TextureData& Data() const { return *data; }

protected:
    Texture();

private:
    std::unique_ptr<TextureData> data;
};

/// A texture that a camera draws into. It keeps the size of the screen.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    /// It is declared in a data file, and has no file of its own.
    static void LoadFile(const std::string& name) = delete;
};

}  // namespace Brackwood
