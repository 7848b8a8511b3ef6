#include "state/day_phase_keeper.h"

#include "engine/scene/type.h"
#include "state/day_phase.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr const char* kReason = "DayPhase";

}  // namespace

void DayPhaseKeeper::Describe(Type<DayPhaseKeeper>& type) {
    type.Required("manager", &DayPhaseKeeper::manager).Required("item", &DayPhaseKeeper::item);
}

void DayPhaseKeeper::OnCreate() {
    manager->OnDayPhaseChanged.Add(this, &DayPhaseKeeper::Record);
}

// The reset that comes with a new scene has by now dropped the item's listeners, and perhaps its state.
void DayPhaseKeeper::OnStart() {
    item->OnStateChanged.Add(this, &DayPhaseKeeper::Restore);
    Record();
}

void DayPhaseKeeper::Record() {
    const int phase = static_cast<int>(manager->CurrentPhase());
    if (item->CurrentStateIndex() == phase) return;
    item->SetStateIndex(phase);
    // A phase's card loads this scene afresh over the save of the phase before, which it leaves as it was.
    if (Serializer::instance) Serializer::instance->AutoSaveData(kReason);
}

// At once, and not by a trigger a frame later: the saved view must be there when the camera looks for it.
void DayPhaseKeeper::Restore() {
    manager->SetPhase(static_cast<DayPhase>(item->CurrentStateIndex()));
}

}  // namespace Brackwood
