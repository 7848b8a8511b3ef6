#pragma once

#include "drawing.h"
#include "picture.h"

namespace art {

/// A trimmed piece. `rect` counts from the top left of the recipe's clip.
struct Rendering {
    Picture picture;
    PixelRect rect;
};

Rendering Render(const Piece& piece);

/// Throws if a piece draws nothing; far cheaper than rendering it.
void CheckNotBlank(const Piece& piece);

/// Where a rendering's pixels lie in the drawing.
Box BoxOf(const Recipe& recipe, const PixelRect& rect);

/// Differs between any two recipes that may render differently.
std::string Fingerprint(const Recipe& recipe);

}  // namespace art
