#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/scene/drawing.h"

namespace Brackwood {

std::unique_ptr<Sprite> Sprite::LoadFile(const std::string& name) {
    if (name.ends_with(".png")) {
        auto texture = Texture::LoadFile(name);
        const Vec2 size = Vec2(texture->Width(), texture->Height()) / kDefaultPixelsPerUnit;
        return std::make_unique<Sprite>(std::move(texture), Vec2(0.5f), size);
    }
    const Piece& piece = FindPiece(name);
    if (piece.picture.empty()) throw std::runtime_error("'" + name + "' is a mark, and has no picture");
    auto sprite = std::make_unique<Sprite>(std::make_unique<Texture>(piece.picture, glm::ivec2(piece.pixels)),
                                           piece.pivot, piece.size);
    sprite->border = piece.border;
    return sprite;
}

Sprite::Sprite(Texture& texture, Vec2 pivot, float pixelsPerUnit)
    : texture(&texture), pivot(pivot), size(Vec2(texture.Width(), texture.Height()) / pixelsPerUnit) {}

Sprite::Sprite(std::unique_ptr<Texture> texture, Vec2 pivot, Vec2 size)
    : ownTexture(std::move(texture)), texture(ownTexture.get()), pivot(pivot), size(size) {}

Vec2 Sprite::PixelSize() const {
    return texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

Rect Sprite::LocalRect() const {
    return {-pivot * size, (1.0f - pivot) * size};
}

}  // namespace Brackwood
