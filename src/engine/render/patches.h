#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace Brackwood {

/// A part of a picture that has something to show.
struct Patch {
    Rect uv;
    bool solid = false;
};

/// Covers what is not clear in a picture with a few rectangles, the solid ones first. Drawing these in place of the
/// whole saves most of the work for backgrounds and for overlays that are clear in the middle.
std::vector<Patch> FindPatches(const Picture& picture);

}  // namespace Brackwood
