#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Brackwood {

class Component;
template <class T>
class Type;

/// Whether a query looks at hidden objects too.
enum class Include { Active, Inactive };

/// A node of the scene: a name, an active flag, a layer, a transform, children and components.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// The object's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Ref<SceneObject> Parent() const;
    /// An empty parent makes the object a root. It becomes the last child.
    void SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
    /// A copy, so that the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows a path of names downwards, hidden objects included.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsInside(const Ref<SceneObject>& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    const Quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world transform does.
    std::uint32_t TransformStamp() const { return transformStamp; }
    /// The hierarchy stamp of the last change on or below this object: something came, went, was shown, hidden,
    /// enabled, disabled or reordered. Lets a system that watches one branch pass over changes elsewhere.
    std::uint64_t ChangeStampBelow() const { return changeStampBelow; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// This object and its ancestors, nearest first.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// This object and its descendants, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        ForEachComponent(include, [&](auto& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        const auto found = GetComponentsInChildren<T>(include);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachComponent(Include include, Visit&& visit) const {
        if (include == Include::Active && !activeInHierarchy) return;
        for (const auto& component : components) visit(*component);
        for (const auto& child : children) child->ForEachComponent(include, visit);
    }

    /// On a shown object the component is created and enabled at once.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    void Attach(std::unique_ptr<Component> component);
    /// Takes in an object that is not part of the world yet, as the last child. It wakes when this one is awake.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class Component;
    friend class World;

    std::unique_ptr<SceneObject> Detach();
    /// Brings `activeInHierarchy` up to date below here and runs the steps that follow from it.
    void SyncActive();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void Moved();

    std::string name;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool keptAcrossLoads = false;
    bool dying = false;
    /// The unnamed parent of all roots, which the game never sees.
    bool isWorldRoot = false;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    std::uint32_t transformStamp = 1;
    mutable std::uint32_t matrixStamp = 0;
    std::uint64_t changeStampBelow = 0;
    mutable Mat4 worldMatrix{1};
};

}  // namespace Brackwood
