#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

using Source = TextureData::Source;

struct WhiteTexture {
    Texture texture{Picture(1, 1, {255, 255, 255, 255})};
};

void DropDeviceCopy(TextureData& data) {
    if (data.device.store != nullptr) data.device.store->Release(data);
}

}  // namespace

std::unique_ptr<Texture> Texture::LoadFile(const std::string& name) {
    const std::filesystem::path file = Assets::Resolve(name);
    if (file.empty()) throw std::runtime_error("there is no picture '" + name + "'");
    return std::make_unique<Texture>(file, Picture::ReadSize(file));
}

Texture& Texture::White() {
    return Service<WhiteTexture>().texture;
}

std::unique_ptr<Texture> Texture::MakeCoverage(int width, int height) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->data->source = Source::Coverage;
    texture->data->size = {width, height};
    texture->data->coverage.resize(static_cast<std::size_t>(width) * height);
    return texture;
}

Texture::Texture() : data(std::make_unique<TextureData>()) {}

Texture::Texture(std::filesystem::path file, glm::ivec2 size) : Texture() {
    data->source = Source::File;
    data->file = std::move(file);
    data->size = size;
}

Texture::Texture(Picture picture) : Texture() {
    WritePixels(std::move(picture));
}

Texture::~Texture() {
    DropDeviceCopy(*data);
}

int Texture::Width() const {
    return data->size.x;
}

int Texture::Height() const {
    return data->size.y;
}

float Texture::MipBias() const {
    return data->mipBias;
}

void Texture::SetMipBias(float bias) {
    data->mipBias = bias;
}

Picture Texture::ReadPixels() const {
    if (data->source == Source::File) return Picture::Load(data->file);
    if (data->source == Source::Memory) return data->picture;
    throw std::logic_error("only a texture made from a picture can be read");
}

void Texture::WritePixels(Picture picture) {
    DropDeviceCopy(*data);
    data->source = Source::Memory;
    data->size = {picture.Width(), picture.Height()};
    data->picture = std::move(picture);
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    if (width <= 0 || height <= 0) return;
    if (data->source != Source::Coverage || x < 0 || y < 0 || x + width > Width() || y + height > Height() ||
        std::ssize(bytes) < std::ptrdiff_t{width} * height) {
        throw std::out_of_range("the block does not fit the coverage texture");
    }
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        std::ranges::copy(bytes.subspan(row * width, width), &data->coverage[(y + row) * Width() + x]);
    }
    glm::ivec2& rows = data->changedRows;
    rows = {rows.x == rows.y ? y : std::min(rows.x, y), std::max(rows.y, y + height)};
}

void Texture::Prefetch() const {
    Service<TextureStore>().Prefetch(*data);
}

bool Texture::IsResident() const {
    return data->device.handle != 0;
}

void RenderTexture::Describe(Type<RenderTexture>& /*type*/) {}

}  // namespace Brackwood
