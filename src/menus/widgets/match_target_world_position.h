#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// Keeps its object on top of another, which may be an inventory slot that has not been built yet.
class MatchTargetWorldPosition : public Component {
public:
    static void Describe(Type<MatchTargetWorldPosition>& type);

    Ref<SceneObject> Target() const { return target; }
    void SetTarget(Ref<SceneObject> object) { target = std::move(object); }

    bool resolveFirstInventorySlotWhenTargetUnset = true;
    Ref<SceneObject> inventorySlotsRoot;
    int pollIntervalFrames = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Routine ResolveFirstSlot();

    Ref<SceneObject> target;
    RoutineHandle resolveRoutine;
};

}  // namespace Brackwood
