#pragma once

#include "engine/core/maths.h"
#include "engine/scene/assets.h"

namespace Brackwood {

/// A piece or a mark of a drawing, as the art baker recorded it. Lengths are in world units.
struct Piece {
    /// The rectangle that it covers, from its pivot.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }

    /// Such as "hallway/portrait".
    std::string drawing;
    /// The PNG file; empty for a mark.
    std::filesystem::path picture;
    int order = 0;
    /// The pivot's position, from the drawing's centre.
    Vec2 place{0};
    Vec2 size{0};
    /// 0..1 from the bottom left.
    Vec2 pivot{0.5f};
    Vec2 pixels{0};
    /// Left, bottom, right and top, in pixels.
    Vec4 border{0};
};

/// The piece or mark named as in "hallway/portrait#edmund". Throws when there is none.
const Piece& FindPiece(const std::string& name);

}  // namespace Brackwood
