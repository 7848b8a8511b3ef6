#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Brackwood {

/// A texture with a size in the world and a pivot to be placed by.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `name` is a piece of a drawing ("hallway/portrait#edmund"), or a PNG file among the assets.
    static std::unique_ptr<Sprite> LoadFile(const std::string& name);

    /// A sprite over the whole of a texture, which the caller keeps alive.
    explicit Sprite(Texture& texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = kDefaultPixelsPerUnit);
    Sprite(std::unique_ptr<Texture> texture, Vec2 pivot, Vec2 size);

    Ref<Texture> GetTexture() const { return texture; }
    /// In world units.
    Vec2 Size() const { return size; }
    Vec2 PixelSize() const;
    /// 0..1 from the bottom left.
    Vec2 Pivot() const { return pivot; }
    /// What the sprite covers, in world units from its pivot.
    Rect LocalRect() const;

    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vec4 border{0};
    /// Holds the opacity, if the texture itself does not. Only clip materials read it.
    Ref<Texture> alphaTexture;

private:
    std::unique_ptr<Texture> ownTexture;
    Ref<Texture> texture;
    Vec2 pivot;
    Vec2 size;
};

}  // namespace Brackwood
