/*
 * Holds the object tree under one root and runs the create, start, update and destroy steps of its
 * components. Changes to the tree raise a shared stamp through NoteChange, and the step lists are
 * rebuilt once they find that it has moved. Destroying marks objects and runs their last steps
 * first, then parks the memory in State until FreeDestroyed, because the step lists hold raw
 * pointers. A component gets no update before RunStarts has started it.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <deque>

#include "engine/core/guard.h"
#include "engine/core/service.h"

namespace Brackwood {

struct World::State {
    State() { root.isWorldRoot = root.activeInHierarchy = true; }

    SceneObject root{""};
    // Owns what was destroyed until FreeDestroyed, so that raw pointers in the step lists stay
    // valid while a pass walks them.
    std::vector<std::unique_ptr<Object>> destroyed;
    std::uint64_t stamp = 1;
    // Starts out unequal to `stamp`, so that the first RefreshStepLists builds the lists.
    std::uint64_t listsStamp = 0;
    std::vector<Component*> starts;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    /// For `ChangeList`; a deque, so that lending one more leaves those already lent where they are.
    std::deque<std::vector<Component*>> changeLists;
    // Lists below this index are in use. A nested ChangeList ends before the outer one, so
    // lowering the count by one gives back the right list.
    std::size_t changeListsLent = 0;
};

World::ChangeList::ChangeList()
    : components([]() -> std::vector<Component*>& {
          State& state = Service<State>();
          if (state.changeListsLent == state.changeLists.size()) state.changeLists.emplace_back();
          return state.changeLists[state.changeListsLent++];
      }()) {}

World::ChangeList::~ChangeList() {
    // Clearing keeps the capacity for the next borrower.
    components.clear();
    --Service<State>().changeListsLent;
}

namespace {

// Depth first: the subtree of a child is searched before the child's next sibling.
Ref<SceneObject> FindShown(const SceneObject& within, std::string_view name) {
    for (int index = 0; index < within.ChildCount(); ++index) {
        const auto child = within.Child(index);
        // A hidden child is skipped along with everything beneath it.
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (auto found = FindShown(*child, name)) return found;
    }
    return {};
}

}  // namespace

SceneObject& World::Root() {
    return Service<State>().root;
}

std::uint64_t World::HierarchyStamp() {
    return Service<State>().stamp;
}

// Since the objects above are stamped too, one look at an object's changeStampBelow tells whether
// anything in its subtree has changed.
void World::NoteChange(SceneObject& where) {
    const std::uint64_t stamp = ++Service<State>().stamp;
    for (SceneObject* object = &where; object; object = object->parent) object->changeStampBelow = stamp;
}

Ref<SceneObject> World::Create(std::string name, const Ref<SceneObject>& parent) {
    return &(parent ? *parent : Root()).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

Ref<SceneObject> World::Find(std::string_view pathOrName) {
    if (pathOrName.find('/') == std::string_view::npos) return FindShown(Root(), pathOrName);
    // The leading slash is cut off, so "/Door" asks the root for "Door", whereas plain "Door" has
    // taken the search by name above.
    return Root().FindChild(pathOrName.substr(pathOrName.starts_with('/') ? 1 : 0));
}

std::vector<Ref<SceneObject>> World::Roots() {
    return Root().Children();
}

void World::KeepAcrossLoads(const Ref<SceneObject>& object) {
    if (object->Parent()) object->SetParent({});
    object->keptAcrossLoads = true;
}

bool World::IsKeptAcrossLoads(const Ref<SceneObject>& object) {
    // Only the flag of the topmost object counts: a kept object that is later put under another
    // one follows that one's fate.
    return object->Parent() ? IsKeptAcrossLoads(object->Parent()) : object->keptAcrossLoads;
}

void World::RunActivitySteps(const std::vector<Component*>& changed) {
    // Who is created is settled first: an earlier creation step may hide the object of a later one.
    const ChangeList shownList;
    std::vector<Component*>& shown = shownList.components;
    for (Component* component : changed) {
        if (component->owner->activeInHierarchy) {
            shown.push_back(component);
        } else {
            component->StopAllRoutines();
        }
    }
    // CreateOnce has run for the whole batch before the first SyncEnabled. The second loop takes
    // the hidden components as well.
    for (Component* component : shown) component->CreateOnce();
    for (Component* component : changed) component->SyncEnabled();
}

void World::DestroyScene() {
    auto old = Roots();
    std::erase_if(old, IsKeptAcrossLoads);
    DestroyObjects(old);
}

void World::WakeScene(SceneObject& holder) {
    SceneObject& root = Root();
    const ChangeList changed;
    NoteChange(root);
    // The children are taken out of the holder, and all of them hang under the root before
    // RunActivitySteps, so that the first step already meets the whole new scene.
    for (auto& object : std::exchange(holder.children, {})) {
        object->parent = &root;
        root.children.emplace_back(std::move(object))->CollectActivityChanges(changed.components);
    }
    RunActivitySteps(changed.components);
}

void World::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> doomed;
    std::vector<Component*> components;
    const auto mark = [&](SceneObject& object, const auto& recurse) -> void {
        // Makes overlapping requests harmless. With a parent listed before its child, the child is
        // already dying when its turn comes and is skipped; with the child first, both become
        // tops, but the child's components are still collected once.
        if (std::exchange(object.dying, true)) return;
        object.activeInHierarchy = false;
        doomed.push_back(&object);
        for (const auto& component : object.components) components.push_back(component.get());
        for (const auto& child : object.children) recurse(*child, recurse);
    };
    std::vector<SceneObject*> tops;
    for (const auto& object : objects) {
        if (!object || object->dying) continue;
        tops.push_back(object.Get());
        mark(*object, mark);
        // Done while the parent link still stands, so that the objects above are stamped too.
        NoteChange(*object);
    }

    // Handles stay good through these steps, so that the dying can still take leave of each other.
    RunActivitySteps(components);
    for (Component* component : components) component->RunDestroyStep();

    for (Component* component : components) component->ReleaseHandles();
    for (SceneObject* object : doomed) object->ReleaseHandles();
    // Only the tops are detached; what lies beneath stays owned by its parent and goes along.
    for (SceneObject* top : tops) Service<State>().destroyed.push_back(top->Detach());
}

void World::DestroyComponent(Component& component) {
    // When the owner is dying, DestroyObjects already takes care of its components. Otherwise the
    // flag is set here, so that a destroy step that destroys its own component again returns at
    // once.
    if (component.owner->dying || std::exchange(component.dying, true)) return;
    component.StopAllRoutines();
    component.SyncEnabled();
    component.RunDestroyStep();
    component.ReleaseHandles();

    SceneObject& owner = *component.owner;
    // Looked up only now, because the steps above may have added or removed components and so
    // shifted the places.
    const auto place = std::ranges::find(owner.components, &component, &std::unique_ptr<Component>::get);
    Service<State>().destroyed.push_back(std::move(*place));
    owner.components.erase(place);
    NoteChange(owner);
}

void Destroy(const Ref<SceneObject>& object) {
    World::DestroyObjects({object});
}

void Destroy(const Ref<Component>& component) {
    if (component) World::DestroyComponent(*component);
}

void World::RefreshStepLists() {
    State& state = Service<State>();
    // The exchange yields the old stamp, so equality means that nothing has changed since the last
    // rebuild.
    if (std::exchange(state.listsStamp, state.stamp) == state.stamp) return;
    state.starts.clear();
    state.updates.clear();
    state.lateUpdates.clear();
    state.root.ForEachComponent(Include::Active, [&](Component& component) {
        if (!component.running) return;
        if (!component.started) state.starts.push_back(&component);
        if (component.hasUpdate) state.updates.push_back(&component);
        if (component.hasLateUpdate) state.lateUpdates.push_back(&component);
    });
}

void World::RunStarts() {
    auto& starts = Service<State>().starts;
    // A start may show more objects, which start in the same frame.
    for (RefreshStepLists(); !starts.empty(); RefreshStepLists()) {
        for (Component* component : starts) {
            // Checked again at its turn, as an earlier start may have stopped it. `started` is set
            // before OnStart runs, which keeps the step from running twice.
            if (component->running && !std::exchange(component->started, true)) component->RunStep(&Component::OnStart);
        }
        // Without this the loop would not end: when the stamp has not moved, RefreshStepLists
        // leaves the old list as it is.
        starts.clear();
    }
}

void World::RunUpdates() {
    RefreshStepLists();
    auto& updates = Service<State>().updates;
    for (Component* component : updates) {
        // A component that began running after RunStarts waits here until the next RunStarts has
        // started it.
        if (component->running && component->started) component->RunStep(&Component::OnUpdate);
    }
    // Drops those whose flag has gone false since the list was built; that alone need not move the
    // stamp, so no rebuild would do it.
    std::erase_if(updates, [](const Component* component) { return !component->hasUpdate; });
}

void World::RunLateUpdates() {
    // Refreshed again, because updates may have changed the tree since RunUpdates.
    RefreshStepLists();
    auto& updates = Service<State>().lateUpdates;
    for (Component* component : updates) {
        if (component->running && component->started) component->RunStep(&Component::OnLateUpdate);
    }
    std::erase_if(updates, [](const Component* component) { return !component->hasLateUpdate; });
}

// Must not be called from within a step, since the pass around it still reads the raw pointers in
// its list.
void World::FreeDestroyed() {
    Service<State>().destroyed.clear();
}

void World::NotifyAll(const std::function<void(Component&)>& step) {
    for (const auto& component : FindAll<Component>()) {
        // The handle is tested at its turn, because an earlier component's step may have destroyed
        // this one.
        if (component) Guard(component.Get(), [&] { step(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

// Loops because a destroy step may create new roots. Roots kept across loads go as well.
void World::Clear() {
    while (Root().ChildCount() > 0) DestroyObjects(Roots());
    FreeDestroyed();
}

}  // namespace Brackwood
