#pragma once

#include "kit.h"

namespace art {

/// Markup that draws one piece and nothing else: the piece within its ancestors, and whatever they refer to.
/// It is the same text for as long as the piece looks the same.
std::string ReduceToPiece(Node piece, const Kit& kit);

}  // namespace art
