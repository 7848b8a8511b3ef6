/*
 * Copies the target's position onto the owner in every late update, and can find that target by
 * itself. Enabling without one starts a routine that polls the inventory root and adopts its first
 * child; disabling ends the polling but keeps a target already found.
 */
#include "menus/widgets/match_target_world_position.h"

#include "engine/scene/type.h"

namespace Brackwood {

void MatchTargetWorldPosition::Describe(Type<MatchTargetWorldPosition>& type) {
    using Self = MatchTargetWorldPosition;
    type.Field("target", &Self::target)
        .Field("resolveFirstInventorySlotWhenTargetUnset", &Self::resolveFirstInventorySlotWhenTargetUnset)
        .Field("inventorySlotsRoot", &Self::inventorySlotsRoot)
        .Field("pollIntervalFrames", &Self::pollIntervalFrames)
        .Operation("SetTarget", &Self::SetTarget);
}

void MatchTargetWorldPosition::OnEnable() {
    if (!target && resolveFirstInventorySlotWhenTargetUnset) resolveRoutine = StartRoutine(ResolveFirstSlot());
}

void MatchTargetWorldPosition::OnDisable() {
    resolveRoutine.Stop();
}

void MatchTargetWorldPosition::OnLateUpdate() {
    if (target) Owner()->SetPosition(target->Position());
}

Routine MatchTargetWorldPosition::ResolveFirstSlot() {
    while (inventorySlotsRoot && inventorySlotsRoot->ChildCount() == 0) {
        // At least one frame passes between checks, so an interval of zero or less cannot loop
        // here without yielding.
        for (int frame = 0; frame < std::max(1, pollIntervalFrames); ++frame) co_await NextFrame();
    }
    // The wait also ends when the root is gone, so it is tested again before its child is read.
    if (inventorySlotsRoot) target = inventorySlotsRoot->Child(0);
}

}  // namespace Brackwood
