#pragma once

#include "engine/scene/node.h"

namespace Brackwood {

/// Reads a file that lists objects, with every include spliced in and every prefab merged with its overrides, so that
/// only plain objects remain. Throws `LoadError`.
Node ReadSceneFile(const std::string& path);

/// The same for a list that holds one object made from the named prefab.
Node ReadPrefab(const std::string& name);

}  // namespace Brackwood
