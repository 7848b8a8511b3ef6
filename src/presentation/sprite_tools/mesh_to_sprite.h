#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Brackwood {

/// Pastes the quads of the mesh on its object together into one PNG.
///
/// A quad starts at its top left, with the top right next and a bottom corner third. It is stored upside down in the
/// atlas, and is copied pixel for pixel: never turned or scaled.
class MeshToSprite : public Component {
public:
    /// Indexed `[x][y]`.
    using Grid = std::vector<std::vector<Color>>;

    static void Describe(Type<MeshToSprite>& type);

    /// Writes "Sprites/<folderPath>/<folderPath> <count>.png" among the resources, and answers that file; an empty path
    /// for a mesh without vertices. Throws when the mesh, the atlas or the name will not do.
    std::filesystem::path CreateSprite(const std::string& folderPath);

    /// Atlas pixels to the world unit, measured along the longest edge of a quad.
    float FindRatio(const Mesh& bigMesh) const;
    /// The quad whose first vertex is `index`.
    static std::unique_ptr<Mesh> CreateMesh(const Mesh& mesh, std::size_t index);
    /// Row by row.
    static std::vector<Color> MultiArrayToSingle(const Grid& grid);

    /// The clip's atlas, which is taken to be square.
    Ref<Texture> BigTexture;
    int internalCount = 0;

private:
    void Paste(const Mesh& quad, const Picture& atlas, Vec2 origin, float ratio);

    Grid uberArray;
};

}  // namespace Brackwood
