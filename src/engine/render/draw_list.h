#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths.h"

namespace Brackwood {

class Material;
class Texture;
struct PropertyBlock;

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};            ///< (0, 0) is the texture's bottom left
    Color color = kWhite;  ///< straight alpha; multiplies the texture
};

enum class Blend {
    Alpha,
    Opaque,    ///< replaces what is there, which is much cheaper
    Brighten,  ///< multiplies what is there by one plus the colour
};

/// What triangles are filled with. Without a texture they have their vertices' colours.
struct Paint {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  ///< overrides the material's values
    Blend blend = Blend::Alpha;

    bool operator==(const Paint&) const = default;
};

/// The triangles of one pass, in drawing order. Neighbours with the same paint become one draw call.
///
/// A renderer is handed the list with its object's transform set, and adds shapes in its own units. The screen
/// overlay is handed it with no transform, and adds shapes in screen pixels from the bottom left.
class DrawList {
public:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    /// Empties the list for a target of `pixels` in size. `projection` leads from the pass's space to clip space.
    void Begin(const Mat4& projection, Vec2 pixels);

    /// Places what is added from now on in the pass's space.
    void SetTransform(const Mat4& localToSpace);
    /// Cuts what is added from now on to a rectangle in pixels of the target.
    void SetClip(std::optional<Rect> pixels) { clip = pixels; }
    /// Multiplies the colours of what is added from now on.
    void SetTint(Color color) { tint = color; }
    Color Tint() const { return tint; }

    /// Where a point lands in the target under the present transform.
    Vec2 ToPixels(Vec2 position) const;
    /// How many pixels of the target one unit covers under the present transform.
    float PixelsPerUnit() const;

    /// Stretches a whole texture over `area`, leaving out its clear parts and not blending its solid ones.
    /// Prefer this for pictures of any size. Swap the area's corners to flip it.
    void AddPicture(const Texture& texture, const Rect& area, Color color);
    void AddQuad(const Paint& paint, const Rect& area, Color color, const Rect& uv = kWholeTexture);
    /// Four vertices to a quad, in order round its edge.
    void AddQuads(const Paint& paint, std::span<const Vertex> corners);
    void AddTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> order);

    /// A vertex as the shaders take it: in clip space, with its colour premultiplied.
    struct ClipVertex {
        Vec4 position;
        Vec2 uv;
        Vec4 color;
    };

    struct Batch {
        Paint paint;
        std::optional<Rect> clip;
        float mipLevel = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool tinted = false;  ///< whether any vertex is other than white
    };

    std::span<const ClipVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    Vec4 ToClip(Vec2 position) const;
    float MipLevel(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) const;
    /// Stores the vertices and makes room in a batch for their indices. Gives the first vertex's number.
    std::uint32_t Append(const Paint& paint, float mipLevel, std::span<const Vertex> corners, std::size_t indexCount);
    void AppendQuads(const Paint& paint, float mipLevel, std::span<const Vertex> corners);

    Mat4 spaceToClip{1};
    Mat4 localToClip{1};
    Vec2 targetSize{1};
    Color tint = kWhite;
    std::optional<Rect> clip;
    std::vector<ClipVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Brackwood
