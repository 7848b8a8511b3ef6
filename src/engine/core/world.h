#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// All living objects, and the steps that a frame runs on them.
class World {
public:
    /// An empty object, shown at once.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    /// A path ("Hall/Door", with or without a leading "/") names objects from the root, hidden ones too; a bare name
    /// finds the first shown object so named anywhere.
    static Ref<SceneObject> Find(std::string_view pathOrName);
    static std::vector<Ref<SceneObject>> Roots();

    /// The components of a type in hierarchy order, disabled ones too.
    template <class T>
    static std::vector<Ref<T>> FindAll(Include include = Include::Active) {
        return Root().GetComponentsInChildren<T>(include);
    }

    template <class T>
    static Ref<T> FindFirst(Include include = Include::Active) {
        return Root().GetComponentInChildren<T>(include);
    }

    /// Makes `object` a root that outlives scene loads.
    static void KeepAcrossLoads(const Ref<SceneObject>& object);
    static bool IsKeptAcrossLoads(const Ref<SceneObject>& object);

    /// Changes whenever an object or component comes, goes, is shown, hidden, enabled, disabled or reordered.
    static std::uint64_t HierarchyStamp();

    // For the application and the scene loader.
    /// Destroys all that is not kept across loads.
    static void DestroyScene();
    /// Wakes the children of `holder` as new roots.
    static void WakeScene(SceneObject& holder);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FreeDestroyed();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    /// Destroys and frees everything. Must come before the services shut down.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;
    template <class T>
    friend class LiveList;
    friend void Destroy(const Ref<SceneObject>& object);
    friend void Destroy(const Ref<Component>& component);

    struct State;

    /// A list of components whose activity is changing, lent from lists that are kept, so that showing and hiding
    /// allocates nothing once they have grown. A step that it sets off may show or hide more, with a list of its own.
    class ChangeList {
    public:
        ChangeList();
        ChangeList(const ChangeList&) = delete;
        ChangeList& operator=(const ChangeList&) = delete;
        ~ChangeList();

        std::vector<Component*>& components;
    };

    static SceneObject& Root();
    /// Notes a change at `where`, for it and each object above it.
    static void NoteChange(SceneObject& where);
    static void RunActivitySteps(const std::vector<Component*>& changed);
    static void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyComponent(Component& component);
    static void RefreshStepLists();
    static void NotifyAll(const std::function<void(Component&)>& step);
};

/// Takes effect at once for handles, queries and steps; the memory stays until the end of the frame.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);

/// The shown, enabled components of a type in hierarchy order, for systems that walk them every frame. The pointers
/// are good until the end of the frame.
template <class T>
class LiveList {
public:
    const std::vector<T*>& Get() {
        if (stamp == World::HierarchyStamp()) return list;
        stamp = World::HierarchyStamp();
        list.clear();
        World::Root().ForEachComponent(Include::Active, [&](Component& component) {
            if (!component.IsEnabled()) return;
            if (auto* match = dynamic_cast<T*>(&component)) list.push_back(match);
        });
        return list;
    }

private:
    std::vector<T*> list;
    std::uint64_t stamp = 0;
};

}  // namespace Brackwood
