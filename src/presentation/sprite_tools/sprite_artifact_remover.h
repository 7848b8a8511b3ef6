#pragma once

#include <string>

#include "engine/core/component.h"

namespace Brackwood {

/// Clears the half-transparent specks and fringes out of a sprite's PNG.
class SpriteArtifactRemover : public Component {
public:
    static void Describe(Type<SpriteArtifactRemover>& type);

    /// Replaces the file. Throws if it is missing, damaged or outside the resources folder.
    void RemoveArtifact() const;

    /// Below the resources folder, without ".png".
    std::string spritePath;
};

}  // namespace Brackwood
