/*
 * Registers the title overlay and its trigger with the type registry, under the names of their
 * classes.
 */
#include "flow/title_frame_types.h"

#include "engine/scene/type_registry.h"
#include "flow/title_frame_trigger.h"
#include "flow/title_frame_ui_manager.h"

namespace Brackwood {

void RegisterTitleFrameTypes(TypeRegistry& registry) {
    registry.Add<TitleFrameUIManager>("TitleFrameUIManager");
    registry.Add<TitleFrameTrigger>("TitleFrameTrigger");
}

}  // namespace Brackwood
