/*
 * Removes stray half-transparent pixels from a PNG and writes it back under the same name.
 * RemoveArtifact loads the picture, sweeps it twice in opposite directions with ClearIfStray, and
 * saves after both sweeps. Pixels are cleared in place, so one that goes early changes what its
 * later neighbours see; the return sweep meets them from the other side.
 */
#include "presentation/sprite_tools/sprite_artifact_remover.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "presentation/sprite_tools/resource_path.h"

namespace Brackwood {
namespace {

constexpr float kClearBelow = 0.1f;
constexpr float kSolidAbove = 0.9f;

/// `missingAlpha` stands in for a neighbour beyond the edge.
void ClearIfStray(Picture& picture, int x, int y, float missingAlpha) {
    const float own = picture.At(x, y).ToColor().a;
    // Fully clear and fully solid pixels are never touched.
    if (own <= 0 || own >= 1) return;

    const auto alphaAt = [&](int column, int row) {
        return picture.Contains(column, row) ? picture.At(column, row).ToColor().a : missingAlpha;
    };
    // The first column is nobody's left neighbour.
    const float left = x >= 2 ? alphaAt(x - 1, y) : missingAlpha;
    const auto [least, most] = std::minmax({alphaAt(x, y - 1), alphaAt(x + 1, y), alphaAt(x, y + 1), left});
    // With all four neighbours below 0.1 the pixel stands alone. With one above 0.9 and another
    // below 0.1, such as 1, 1, 1 and 0.05, it lies on the rim of a solid shape. Neighbours of 0.5
    // all round leave it in place.
    const bool speck = most < kClearBelow;
    const bool fringe = most > kSolidAbove && least < kClearBelow;
    if (speck || fringe) picture.At(x, y) = {};
}

}  // namespace

void SpriteArtifactRemover::Describe(Type<SpriteArtifactRemover>& type) {
    using Self = SpriteArtifactRemover;
    type.Field("spritePath", &Self::spritePath).Operation("RemoveArtifact", &Self::RemoveArtifact);
}

void SpriteArtifactRemover::RemoveArtifact() const {
    const auto file = ResourcePath(spritePath + ".png");
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("there is no sprite '" + spritePath + "'");

    Picture picture = Picture::Load(file);
    for (int x = 0; x < picture.Width(); ++x) {
        // At 0.5 a missing neighbour is neither clear nor solid, so a pixel at the edge cannot
        // count as a speck in this sweep. The 0 in the next sweep makes the outside count as
        // clear.
        for (int y = 0; y < picture.Height(); ++y) ClearIfStray(picture, x, y, 0.5f);
    }
    for (int x = picture.Width() - 1; x >= 0; --x) {
        for (int y = picture.Height() - 1; y >= 0; --y) ClearIfStray(picture, x, y, 0);
    }
    Files::WriteText(file, picture.EncodePng());
}

}  // namespace Brackwood
