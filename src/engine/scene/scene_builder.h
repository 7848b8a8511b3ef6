#pragma once

#include "engine/core/scene_object.h"
#include "engine/scene/node.h"

namespace Brackwood {

/// Builds the plain objects of a scene file, asleep and with all their fields set, as the children of an unnamed
/// holder. Throws `LoadError`, and then nothing of the running world has been touched.
std::unique_ptr<SceneObject> BuildObjects(const Node& objects);

}  // namespace Brackwood
