/*
 * Keeps the scene tree, in which a parent owns its children and they point back to it; roots hang
 * below a hidden world root. Moves between parents go through Detach() and Adopt(). Changes of
 * visibility are first collected over the branch and then handed to World, which runs the
 * component steps. Transform changes only raise stamps down the branch, and a world matrix is
 * rebuilt when it is next asked for.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace Brackwood {
namespace {

/// An axis that is scaled to nothing has no inverse; everything lies at 0 on it.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent && !parent->isWorldRoot ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    SyncActive();
}

// Collects before running the steps, so the walk over children and components is finished by the
// time component code can change them.
void SceneObject::SyncActive() {
    const World::ChangeList changed;
    World::NoteChange(*this);
    CollectActivityChanges(changed.components);
    World::RunActivitySteps(changed.components);
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
    // An object without a parent counts as hidden, so a new one stays asleep until it is adopted.
    const bool shown = active && !dying && parent && parent->activeInHierarchy;
    // Nothing below can differ if this object does not. Hiding a parent thus passes over a child
    // that its own flag already hides.
    if (shown == activeInHierarchy) return;
    activeInHierarchy = shown;
    changeStampBelow = World::HierarchyStamp();
    for (const auto& component : components) changed.push_back(component.get());
    for (const auto& child : children) child->CollectActivityChanges(changed);
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->isWorldRoot ? parent : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace) {
    if (dying) return;
    // IsInside() is true for the object itself too, so this also refuses making it its own parent.
    // It comes before the first change, so a throw leaves the tree as it was.
    if (newParent && newParent->IsInside(this)) throw std::invalid_argument("an object cannot be its own ancestor");
    SceneObject& target = newParent ? *newParent : World::Root();
    // The world place must be read while the old parent is still in force. The fields are set
    // directly, as Adopt() calls Moved() afterwards.
    if (keepWorldPlace) {
        const Vec3 position = target.ToLocal(Position());
        const Quat rotation = glm::inverse(target.Rotation()) * Rotation();
        localScale = Unscale(WorldScale(), target.WorldScale());
        localPosition = position;
        localRotation = rotation;
    }
    target.Adopt(Detach());
}

// Needs a parent. The caller becomes the owner, while `parent` keeps its old value, which
// SetSiblingIndex() uses to put the object back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    World::NoteChange(*parent);
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    // Set ahead of the next two calls: the activity depends on the parent, and steps that run may
    // ask for the world transform.
    adopted.parent = this;
    adopted.Moved();
    adopted.SyncActive();
    return adopted;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = components.emplace_back(std::move(component)).get();
    // The owner must be in place before the activity steps run the component's code.
    attached->owner = this;
    World::NoteChange(*this);
    if (activeInHierarchy) World::RunActivitySteps({attached});
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

// For "a/b" it looks for "b" below each child named "a" in turn, so a first "a" without a "b" does
// not end the search.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

bool SceneObject::IsInside(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (parent && parent->IsInside(ancestor));
}

// A linear search that needs a parent.
int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    auto self = Detach();
    // Clamped after the removal: with three children two remain, so index 9 becomes 2 and puts the
    // object last. The parent stays the same, so neither transform nor activity needs updating.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    World::NoteChange(*this);
}

void SceneObject::SetLocalPosition(Vec3 value) {
    // `exchange` returns the old value; writing an equal one leaves the stamp and the cached
    // matrices alone.
    if (std::exchange(localPosition, value) != value) Moved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) Moved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Moved();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat value) {
    // Takes the parent's rotation off the left, where Rotation() puts it back.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    // The stamps start at 0 and 1, so the first call builds the matrix.
    if (matrixStamp == transformStamp) return worldMatrix;
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns applies scale before rotation; the translation then goes into the last
    // column.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    matrixStamp = transformStamp;
    return worldMatrix;
}

// Undoes one level at a time from the root down, since a matrix with a zero scale has no inverse.
// With position 1 and scale 2 on an axis, world 5 gives (5 - 1) / 2 = 2.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

// Must reach the whole branch, because WorldMatrix() compares only the object's own stamp and
// would otherwise return a stale matrix below a moved parent.
void SceneObject::Moved() {
    ++transformStamp;
    for (const auto& child : children) child->Moved();
}

}  // namespace Brackwood
