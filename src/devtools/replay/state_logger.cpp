/*
 * Logs the finished message of each change that StateWatcher hands over, and makes no use of the
 * step's other values.
 */
#include "devtools/replay/state_logger.h"

#include "engine/scene/type.h"

namespace Brackwood {

void StateLogger::Describe(Type<StateLogger>& type) {
    using Self = StateLogger;
    type.Base<StateWatcher>()
        .Field("logItemDefinitionChanges", &Self::logItemDefinitionChanges)
        .Field("logPuzzleStepChanges", &Self::logPuzzleStepChanges);
}

void StateLogger::OnChange(ReplayStep step) {
    Log::Info("{}", step.message);
}

}  // namespace Brackwood
