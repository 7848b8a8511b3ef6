#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Brackwood {

template <class T>
class Type;

/// A piece of behaviour on a scene object. Its constructor must leave the world alone: a scene is built in full
/// before any of it is woken.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// Never null.
    SceneObject* Owner() const { return owner; }
    const std::string& Name() const { return owner->Name(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && owner->IsActiveInHierarchy() && !IsDestroyed(); }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// Runs `routine` up to its first wait. It ends when the object is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Told, before its fields are set, the local rectangle of the piece or mark that its object stands for.
    virtual void FitTo(const Rect& /*drawn*/) {}
    /// Asked once the whole scene's fields are set. Any text is an error in the scene file, and stops the load.
    virtual std::string FindFault() const { return {}; }

    /// Something in the scene file that is likely not what was meant, but does not stop the load.
    struct Doubt {
        std::string text;
        /// The field that it is about, if any, and the entry of that list field, if any.
        std::string field;
        int entry = -1;
    };
    /// Asked along with `FindFault`. Each is logged as a warning that names the file and the line.
    virtual std::vector<Doubt> FindDoubts() const { return {}; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // Override these freely. They are private since reaching one of these bodies is how the engine learns that a
    // component has no such step, and stops visiting it.
    virtual void OnUpdate() { hasUpdate = false; }
    virtual void OnLateUpdate() { hasLateUpdate = false; }

    void RunStep(void (Component::*step)());
    void CreateOnce();
    /// Runs `OnEnable` or `OnDisable` when that is due.
    void SyncEnabled();
    void RunDestroyStep();

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

}  // namespace Brackwood
