#pragma once

#include <vector>

#include "engine/render/picture.h"

/// The room that drawing is measured by: one background, 40 props and one full-screen pass, at 1280 × 720.
namespace Brackwood::ReferenceRoom {

inline constexpr glm::ivec2 kScreen{1280, 720};
inline constexpr int kPropCount = 40;
/// What the full-screen pass does.
inline constexpr float kSaturation = 0.8f;

struct Thing {
    Picture picture;
    /// In screen pixels.
    Rect area;
};

/// The background, then the props.
std::vector<Thing> Things();

/// Builds the room in the running application.
void Build();

}  // namespace Brackwood::ReferenceRoom
