/*
 * Enters eleven interactable types in the registry, each under a fixed name. It holds no state and
 * only makes sense when called with the registry to be filled.
 */
#include "interaction/interactables/interactable_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/drag_interactable.h"
#include "interaction/interactables/hold_interactable.h"
#include "interaction/interactables/interactable_base.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/pick_up_on_certain_state.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/trigger_on_clicked.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/interactables/zoom_interactable.h"

namespace Brackwood {

// A further kind needs both its header above and a line here. The turning and scaling drags are
// not among those added by this function.
void RegisterInteractableTypes(TypeRegistry& registry) {
    // The name is a string apart from the C++ class, so renaming the class does not change it, and
    // whatever looks the type up by name depends on the string staying as it is.
    registry.Add<InteractableBase>("InteractableBase");
    registry.Add<DragInteractable>("DragInteractable");
    registry.Add<ButtonInteractable>("ButtonInteractable");
    registry.Add<HoldInteractable>("HoldInteractable");
    registry.Add<TriggerOnClicked>("TriggerOnClicked");
    registry.Add<UIInteractable>("UIInteractable");
    registry.Add<ZoomInteractable>("ZoomInteractable");
    registry.Add<PickUpInteractable>("PickUpInteractable");
    registry.Add<PickUp2DInteractable>("PickUp2DInteractable");
    registry.Add<PickUpOnCertainState>("PickUpOnCertainState");
    registry.Add<PlaceInteractable>("PlaceInteractable");
}

}  // namespace Brackwood
