#pragma once

#include "devtools/replay/state_watcher.h"

namespace Brackwood {

/// Writes a line to the log for each change of an item's state or a puzzle's step.
class StateLogger : public StateWatcher {
public:
    static void Describe(Type<StateLogger>& type);

    bool logItemDefinitionChanges = true;
    bool logPuzzleStepChanges = true;

private:
    bool WatchesItems() const override { return logItemDefinitionChanges; }
    bool WatchesPuzzles() const override { return logPuzzleStepChanges; }
    void OnChange(ReplayStep step) override;
};

}  // namespace Brackwood
