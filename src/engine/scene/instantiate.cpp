/*
 * Makes live copies of an object or of a prefab. Both ways first build the whole copy below a
 * temporary holder, so that it joins its real parent only when it is complete, and an exception
 * discards the partial copy with the holder. Moving it out of the holder is the last step.
 */
#include "engine/scene/instantiate.h"

#include "engine/core/service.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {
namespace {

const TypeInfo& TypeOf(const Component& component) {
    const TypeInfo* type = Service<TypeRegistry>().Find(typeid(component));
    if (!type)
        throw std::logic_error(component.Owner()->Path() + " has an unregistered component and cannot be copied");
    return *type;
}

// Copies the tree without the components' fields and records each original beside its copy, which
// gives the next pass every target that a reference inside the tree can have.
SceneObject& CopyShape(const SceneObject& original, SceneObject& parent, Copies& copies) {
    SceneObject& copy = parent.Adopt(std::make_unique<SceneObject>(original.Name()));
    copies[&original] = &copy;
    copy.SetActive(original.IsActive());
    copy.SetLayer(original.Layer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        copy.Attach(TypeOf(*component).CreateAs<Component>());
        copies[component.get()] = copy.Components().back().get();
    }
    for (const auto& child : original.Children()) CopyShape(*child, copy, copies);
    return copy;
}

Ref<SceneObject> Wake(Ref<SceneObject> sleeper, const Ref<SceneObject>& parent) {
    sleeper->SetParent(parent, false);
    return sleeper;
}

}  // namespace

std::unique_ptr<Prefab> Prefab::LoadFile(const std::string& name) {
    auto prefab = std::make_unique<Prefab>();
    prefab->objects = ReadPrefab(name);
    // Built once now, so that its faults show when the scene that uses it loads.
    BuildObjects(prefab->objects);
    return prefab;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    SceneObject holder("");
    Copies copies;
    SceneObject& copy = CopyShape(*original, holder, copies);
    // Inactive ones count too, since CopyShape made a copy of each.
    original->ForEachComponent(Include::Inactive, [&](Component& component) {
        TypeOf(component).Copy(static_cast<Object*>(&component), copies.at(&component), copies);
    });
    return Wake(&copy, parent);
}

Ref<SceneObject> Instantiate(const Ref<Prefab>& prefab, const Ref<SceneObject>& parent) {
    // The temporary holder lives until the full expression ends, and the object has left it by
    // then.
    return Wake(BuildObjects(prefab->objects)->Child(0), parent);
}

}  // namespace Brackwood
