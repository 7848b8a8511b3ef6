/*
 * Collects shapes as clip-space vertices, indices and batches, to be drawn later. Begin comes
 * first in each pass; a transform, tint or clip set after it touches only what is added from then
 * on, because vertices are converted as they are stored. The Add methods choose a mip level and
 * meet in Append, which extends the last batch or opens another. Paints hold plain pointers, so
 * textures and materials must live until the list has been drawn.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

/// Ink lines read better a little sharper than exact filtering would have them.
constexpr float kSharpening = 0.3f;
/// Under this level the full-size picture does not shimmer, and is much cheaper to draw from.
constexpr float kLowestMipLevel = 0.4f;
/// Blending two levels doubles the work, which only small pictures can afford.
constexpr int kMostTexelsToBlendLevels = 512 * 512;
/// Beyond this level, filtering reaches further than the patches allow for.
constexpr float kHighestPatchedLevel = 2;

// Twice the signed area of the triangle that a and b span. The sign depends on the winding, so
// MipLevel takes the absolute value.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv, Color color) {
    return {{{area.min, uv.min, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
             {area.max, uv.max, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

}  // namespace

void DrawList::Begin(const Mat4& projection, Vec2 pixels) {
    spaceToClip = localToClip = projection;
    targetSize = pixels;
    tint = kWhite;
    clip.reset();
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::SetTransform(const Mat4& localToSpace) {
    // Starts from spaceToClip each time, so a new transform replaces the last one and does not add
    // to it.
    localToClip = spaceToClip * localToSpace;
}

Vec4 DrawList::ToClip(Vec2 position) const {
    // Shapes are flat, with z at 0, so the matrix's third column drops out.
    return localToClip[0] * position.x + localToClip[1] * position.y + localToClip[3];
}

Vec2 DrawList::ToPixels(Vec2 position) const {
    const Vec4 point = ToClip(position);
    // With w at 1, a clip x of 0.5 on a target 800 wide gives (0.5 + 1) * 0.5 * 800 = 600.
    return (Vec2(point) / point.w + 1.0f) * 0.5f * targetSize;
}

float DrawList::PixelsPerUnit() const {
    const Vec2 origin = ToPixels({0, 0});
    return std::max(glm::distance(origin, ToPixels({1, 0})), glm::distance(origin, ToPixels({0, 1})));
}

float DrawList::MipLevel(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) const {
    if (texture == nullptr) return 0;
    const TextureData& data = texture->Data();
    if (data.source == TextureData::Source::Coverage || data.source == TextureData::Source::Target) return 0;

    const int texelCount = data.size.x * data.size.y;
    const Vec2 origin = ToPixels(a.position);
    const float pixels = std::abs(Cross(ToPixels(b.position) - origin, ToPixels(c.position) - origin));
    const float texels = std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * static_cast<float>(texelCount);
    // The ratio is one of areas, so half its log2 is the level. A 1024 by 1024 texture on 256 by
    // 256 pixels has a ratio of 16, hence level 2, or 1.7 after sharpening if there is no bias.
    const float level = 0.5f * std::log2(texels / pixels) + data.mipBias - kSharpening;
    // A triangle with no area on the target gives infinity or NaN, and ends at level 0.
    if (!std::isfinite(level) || level < kLowestMipLevel) return 0;
    // Large pictures get whole levels: 1.7 becomes floor(2.3) = 2.
    if (texelCount > kMostTexelsToBlendLevels) return std::floor(level + 1 - kLowestMipLevel);
    // Here 1.7 becomes 1.75. Quarter steps also let shapes of nearly equal scale share a batch,
    // since Append compares levels.
    return std::round(level * 4) / 4;
}

void DrawList::AddPicture(const Texture& texture, const Rect& area, Color color) {
    const float opacity = color.a * tint.a;
    if (opacity <= 0) return;
    const std::array<Vertex, 4> whole = Corners(area, kWholeTexture, color);
    const float mipLevel = MipLevel(&texture, whole[0], whole[1], whole[2]);

    // The seams between patches are only watertight while they run along the pixel grid.
    constexpr float kTolerance = 1e-5f;
    const bool upright = std::abs(localToClip[0].y) <= kTolerance * std::abs(localToClip[0].x) &&
                         std::abs(localToClip[1].x) <= kTolerance * std::abs(localToClip[1].y);
    const bool resident = Service<TextureStore>().Require(texture.Data());
    const std::vector<Patch>& patches = texture.Data().device.patches;
    // A single patch has no seams, so it may be turned or shrunk freely. Otherwise the picture
    // falls back to one blended quad.
    if (!resident || (patches.size() > 1 && (!upright || mipLevel > kHighestPatchedLevel))) {
        AppendQuads({.texture = &texture}, mipLevel, whole);
        return;
    }
    for (const Patch& patch : patches) {
        // A patch's uv is its share of the picture: 0.25 to 0.5 across an area from 0 to 200
        // covers 50 to 100.
        const Rect part{glm::mix(area.min, area.max, patch.uv.min), glm::mix(area.min, area.max, patch.uv.max)};
        // A solid patch that is fading must still blend with what lies behind it.
        const Blend blend = patch.solid && opacity >= 1 ? Blend::Opaque : Blend::Alpha;
        AppendQuads({.texture = &texture, .blend = blend}, mipLevel, Corners(part, patch.uv, color));
    }
}

void DrawList::AddQuad(const Paint& paint, const Rect& area, Color color, const Rect& uv) {
    if (color.a > 0) AddQuads(paint, Corners(area, uv, color));
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> corners) {
    if (corners.size() < 4) return;
    AppendQuads(paint, MipLevel(paint.texture, corners[0], corners[1], corners[2]), corners);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> order) {
    order = order.first(order.size() - order.size() % 3);
    // This comes before any corner is read. One index out of range drops the whole call.
    if (order.empty() || std::ranges::max(order) >= corners.size()) return;
    const float mipLevel = MipLevel(paint.texture, corners[order[0]], corners[order[1]], corners[order[2]]);
    const std::uint32_t first = Append(paint, mipLevel, corners, order.size());
    for (const std::uint32_t index : order) indices.push_back(first + index);
}

void DrawList::AppendQuads(const Paint& paint, float mipLevel, std::span<const Vertex> corners) {
    const std::size_t quadCount = corners.size() / 4;
    const std::uint32_t first = Append(paint, mipLevel, corners, quadCount * 6);
    for (std::uint32_t quad = 0; quad < quadCount; ++quad) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + quad * 4 + corner);
    }
}

std::uint32_t DrawList::Append(const Paint& paint, float mipLevel, std::span<const Vertex> corners,
                               std::size_t indexCount) {
    if (batches.empty() || batches.back().paint != paint || batches.back().clip != clip ||
        batches.back().mipLevel != mipLevel) {
        // The batch starts at the present end of the indices, so the caller must push exactly
        // indexCount of them before the next Append.
        batches.push_back({paint, clip, mipLevel, static_cast<std::uint32_t>(indices.size())});
    }
    Batch& batch = batches.back();
    batch.indexCount += static_cast<std::uint32_t>(indexCount);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& corner : corners) {
        const Color color = corner.color * tint;
        // Only alpha is clamped; red, green and blue may go above 1.
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        const Vec4 premultiplied(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
        batch.tinted = batch.tinted || premultiplied != Vec4(1);
        vertices.push_back({ToClip(corner.position), corner.uv, premultiplied});
    }
    return first;
}

}  // namespace Brackwood
