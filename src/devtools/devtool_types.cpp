#include "devtools/devtool_types.h"

#include "devtools/bug_report/bug_report_types.h"
#include "devtools/replay/replay_types.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterDevtoolTypes(TypeRegistry& registry) {
    RegisterBugReportTypes(registry);
    RegisterReplayTypes(registry);
}

}  // namespace Brackwood
