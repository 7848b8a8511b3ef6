/*
 * Hands the seven input components to a type registry, each under a string equal to its class
 * name. A new input component needs its header included above and its own Add line in the function
 * below.
 */
#include "interaction/input/input_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interactables_manager.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/input/selection_manager.h"
#include "interaction/input/tap_image_manager.h"
#include "interaction/input/ui_raycast.h"

namespace Brackwood {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<InputProcessor>("InputProcessor");
    registry.Add<InteractionManager>("InteractionManager");
    registry.Add<InteractablesManager>("InteractablesManager");
    registry.Add<CameraRaycast>("CameraRaycast");
    registry.Add<UIRaycast>("UIRaycast");
    registry.Add<SelectionManager>("SelectionManager");
    registry.Add<TapImageManager>("TapImageManager");
}

}  // namespace Brackwood
