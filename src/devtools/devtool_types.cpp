/*
 * Enters the developer tools' component types into a registry, each under a string name, then
 * passes the same registry on so that the bug report and replay code can add their own types.
 */
#include "devtools/devtool_types.h"

#include "devtools/bug_report/bug_report_types.h"
#include "devtools/debug_menu_manager.h"
#include "devtools/fx_debug_panel.h"
#include "devtools/item_definitions_panel.h"
#include "devtools/language_panel.h"
#include "devtools/level_select_panel.h"
#include "devtools/placeholders.h"
#include "devtools/replay/replay_types.h"
#include "devtools/save_load_panel.h"
#include "devtools/serialize_debugger.h"
#include "devtools/serializer_runtime_toast.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterDevtoolTypes(TypeRegistry& registry) {
    // The name is written out apart from the type, so renaming a class leaves the name that scene
    // files use unchanged.
    registry.Add<DebugMenuManager>("DebugMenuManager");
    registry.Add<SaveLoadPanel>("SaveLoadPanel");
    registry.Add<ItemDefinitionsPanel>("ItemDefinitionsPanel");
    registry.Add<LevelSelectPanel>("LevelSelectPanel");
    registry.Add<LanguagePanel>("LanguagePanel");
    registry.Add<FXDebugPanel>("FXDebugPanel");
    registry.Add<DebugSplitView>("DebugSplitView");
    registry.Add<SerializeDebugger>("SerializeDebugger");
    registry.Add<SerializerRuntimeToast>("SerializerRuntimeToast");
    // These two describe no fields, but scenes may carry them, so their names have to stay
    // registered.
    registry.Add<LevelSnapshotRecorder>("LevelSnapshotRecorder");
    registry.Add<PuzzleTestProbe>("PuzzleTestProbe");
    RegisterBugReportTypes(registry);
    RegisterReplayTypes(registry);
}

}  // namespace Brackwood
