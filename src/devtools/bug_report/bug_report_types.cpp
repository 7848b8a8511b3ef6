/*
 * Adds the drawing overlay and the report form to a type registry under their class names, in one
 * chain.
 */
#include "devtools/bug_report/bug_report_types.h"

#include "devtools/bug_report/bug_drawing_mode.h"
#include "devtools/bug_report/bug_reporter_to_trello.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterBugReportTypes(TypeRegistry& registry) {
    registry.Add<BugDrawingMode>("BugDrawingMode").Add<BugReporterToTrello>("BugReporterToTrello");
}

}  // namespace Brackwood
