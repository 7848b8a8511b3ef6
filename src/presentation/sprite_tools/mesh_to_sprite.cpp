/*
 * Rebuilds a sprite picture from a mesh whose quads show pieces of an atlas. CreateSprite checks
 * the mesh, derives a scale from its longest quad edge, and pastes the quads one after another
 * into a grid of colours the size of the mesh's bounds. The grid is then flattened into rows, thin
 * seams are closed, and the result is written as a PNG. The grid is a member shared by
 * CreateSprite and Paste, and has to be sized before the first paste.
 */
#include "presentation/sprite_tools/mesh_to_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/scene/type.h"
#include "presentation/sprite_tools/resource_path.h"

namespace Brackwood {
namespace {

constexpr std::size_t kCorners = 4;
constexpr std::size_t kIndicesPerQuad = 6;
constexpr float kLargestSide = 8192;

// Compares counts, not the indices themselves: 8 vertices need 8 texture coordinates and, if there
// are triangles at all, 12 indices.
bool IsMadeOfQuads(const Mesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    if (count % kCorners != 0 || mesh.uv.size() != count) return false;
    return mesh.triangles.empty() || mesh.triangles.size() == count / kCorners * kIndicesPerQuad;
}

Rect BoundsOf(const Mesh& mesh) {
    Rect bounds{mesh.vertices.front(), mesh.vertices.front()};
    for (const Vec2& vertex : mesh.vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

// An empty cell takes the new colour as it is; blending with it would pull a half-transparent
// pixel towards the colour of kClear. Otherwise alphas add up to at most 1, so 0.5 over 0.75 gives
// 1.
Color Over(Color top, Color below) {
    if (below == kClear) return top;
    return LerpUnclamped(below, top, top.a).WithAlpha(std::min(top.a + below.a, 1.0f));
}

/// Where two quads meet, a line of half-clear pixels would show.
void CloseSeams(std::vector<Color>& pixels) {
    // Closes gaps one pixel wide: alphas 1, 0.5, 1 become 1, 1, 1, but 1, 0.5, 0.5, 1 stay, since
    // neither middle pixel has two solid neighbours. Fully clear pixels are left open.
    for (std::size_t index = 2; index + 1 < pixels.size(); ++index) {
        float& alpha = pixels[index].a;
        if (alpha > 0 && pixels[index - 1].a == 1 && pixels[index + 1].a == 1) alpha = 1;
    }
}

}  // namespace

void MeshToSprite::Describe(Type<MeshToSprite>& type) {
    using Self = MeshToSprite;
    type.Field("BigTexture", &Self::BigTexture)
        .Field("internalCount", &Self::internalCount)
        .Operation("CreateSprite", &Self::CreateSprite);
}

std::filesystem::path MeshToSprite::CreateSprite(const std::string& folderPath) {
    // Counts calls, not files: one that throws or finds no vertices uses up a number too.
    ++internalCount;
    const auto file = ResourcePath(fmt::format("Sprites/{0}/{0} {1}.png", folderPath, internalCount));
    // Runs after ResourcePath has accepted the name, so no folder is made for a refused one. A
    // later throw can leave this folder behind without a picture.
    std::filesystem::create_directories(file.parent_path());

    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) throw std::runtime_error("there is no mesh to make a sprite of");
    const Mesh& mesh = *filter->mesh;
    if (mesh.vertices.empty()) return {};
    if (!IsMadeOfQuads(mesh)) throw std::runtime_error("the mesh is not made of quads");
    if (!std::ranges::all_of(mesh.uv, [](Vec2 uv) { return Rect{Vec2(0), Vec2(1)}.Contains(uv); })) {
        throw std::runtime_error("the mesh reaches outside its atlas");
    }
    if (!BigTexture) throw std::runtime_error("there is no atlas to cut the sprite from");

    const Rect bounds = BoundsOf(mesh);
    const float ratio = FindRatio(mesh);
    // Rounded up so that a partly covered last pixel is kept. A mesh without extent has ratio 0
    // and so size 0, which the check below refuses before anything is allocated.
    const Vec2 size = glm::ceil(ratio * bounds.Size());
    if (!Rect{Vec2(1), Vec2(kLargestSide)}.Contains(size)) {
        throw std::runtime_error(fmt::format("the sprite would be {} by {} pixels", size.x, size.y));
    }

    Picture sprite(static_cast<int>(size.x), static_cast<int>(size.y));
    // Wipes what an earlier call has pasted.
    uberArray.assign(sprite.Width(), std::vector<Color>(sprite.Height(), kClear));
    const Picture atlas = BigTexture->ReadPixels();
    // Vertex order is paint order: a later quad lies over an earlier one.
    for (std::size_t index = 0; index < mesh.vertices.size(); index += kCorners) {
        Paste(*CreateMesh(mesh, index), atlas, bounds.min, ratio);
    }

    std::vector<Color> pixels = MultiArrayToSingle(uberArray);
    CloseSeams(pixels);
    std::ranges::transform(pixels, sprite.Pixels().begin(), &Pixel::From);
    Files::WriteText(file, sprite.EncodePng());
    return file;
}

void MeshToSprite::Paste(const Mesh& quad, const Picture& atlas, Vec2 origin, float ratio) {
    const auto side = static_cast<float>(atlas.Width());
    const glm::ivec2 source(quad.uv[0] * side);
    // The span is cut to whole pixels and gets one more, so 0.25 of a 64 pixel atlas gives 17
    // columns and neighbouring quads can overlap by a pixel.
    const int width = static_cast<int>(std::abs(quad.uv[0].x - quad.uv[1].x) * side) + 1;
    const int height = static_cast<int>(std::abs(quad.uv[0].y - quad.uv[2].y) * side) + 1;
    const int left = RoundToEven(ratio * std::abs(quad.vertices[0].x - origin.x));
    const int bottom = RoundToEven(ratio * std::abs(quad.vertices[2].y - origin.y));

    // Rounding and the extra pixel can reach past the sprite's edge, so both loops also stop
    // there.
    for (int x = 0; x < width && left + x < std::ssize(uberArray); ++x) {
        std::vector<Color>& column = uberArray[left + x];
        for (int y = 0; y < height && bottom + y < std::ssize(column); ++y) {
            // Flips the rows: with a height of 17, the sprite's row 0 reads the 17th atlas row
            // counted from source, and row 16 reads the first.
            const glm::ivec2 from = source + glm::ivec2(x, height - 1 - y);
            // A coordinate of exactly 1 maps to the pixel just past the atlas, and the extra row
            // or column can land there too.
            if (!atlas.Contains(from.x, from.y)) continue;
            const Color color = atlas.At(from.x, from.y).ToColor();
            if (color.a != 0) column[bottom + y] = Over(color, column[bottom + y]);
        }
    }
}

// Measures the top edge of each quad along x and its side along y, and keeps the longest, where
// rounding errors weigh least. An edge 2 units long that spans 0.25 of a 1024 pixel atlas gives
// 256 / 2 = 128. BigTexture must be set unless all edges have no length, which gives 0.
float MeshToSprite::FindRatio(const Mesh& bigMesh) const {
    float longest = 0;
    float inAtlas = 0;
    const auto measure = [&](std::size_t from, std::size_t to, int axis) {
        const float extent = std::abs(bigMesh.vertices.at(from)[axis] - bigMesh.vertices.at(to)[axis]);
        if (extent <= longest) return;
        longest = extent;
        inAtlas = std::abs(bigMesh.uv.at(from)[axis] - bigMesh.uv.at(to)[axis]);
    };
    for (std::size_t index = 0; index < bigMesh.vertices.size(); index += kCorners) {
        measure(index, index + 1, 0);
        measure(index, index + 2, 1);
    }
    return longest > 0 ? inAtlas * static_cast<float>(BigTexture->Width()) / longest : 0;
}

// The copy has no triangles, and has colours just as far as the mesh supplies them. Fewer than
// four vertices from index on makes at() throw.
std::unique_ptr<Mesh> MeshToSprite::CreateMesh(const Mesh& mesh, std::size_t index) {
    auto quad = std::make_unique<Mesh>();
    for (std::size_t corner = index; corner < index + kCorners; ++corner) {
        quad->vertices.push_back(mesh.vertices.at(corner));
        quad->uv.push_back(mesh.uv.at(corner));
        if (corner < mesh.colors.size()) quad->colors.push_back(mesh.colors[corner]);
    }
    return quad;
}

// Turns columns into rows: three columns of two cells come out as [0][0], [1][0], [2][0], [0][1],
// [1][1], [2][1]. The first column sets the height, and a shorter one makes at() throw.
std::vector<Color> MeshToSprite::MultiArrayToSingle(const Grid& grid) {
    std::vector<Color> cells;
    for (std::size_t y = 0; !grid.empty() && y < grid.front().size(); ++y) {
        for (const std::vector<Color>& column : grid) cells.push_back(column.at(y));
    }
    return cells;
}

}  // namespace Brackwood
