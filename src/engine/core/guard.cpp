/*
 * Logs a failure with the path of the scene object concerned; a component is reported by its
 * owner, and a null or other culprit as "(no object)".
 */
#include "engine/core/guard.h"

#include "engine/core/component.h"

namespace Brackwood {

void ReportFailure(const Object* culprit, const char* message) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) culprit = component->Owner();
    const auto* object = dynamic_cast<const SceneObject*>(culprit);
    Log::Error("{}: {}", object ? object->Path() : "(no object)", message);
}

}  // namespace Brackwood
