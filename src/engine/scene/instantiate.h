#pragma once

#include "engine/core/scene_object.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"

namespace Brackwood {

/// An object kept in a file under "prefabs/", for code that makes many of it.
class Prefab : public Asset {
public:
    static std::unique_ptr<Prefab> LoadFile(const std::string& name);

    Node objects;
};

/// Copies an object with its children and their described fields, as the last child of `parent` or as a root, with
/// the same local transform. References that point inside the original point into the copy.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});
Ref<SceneObject> Instantiate(const Ref<Prefab>& prefab, const Ref<SceneObject>& parent = {});

}  // namespace Brackwood
