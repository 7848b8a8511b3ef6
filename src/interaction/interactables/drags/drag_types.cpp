/*
 * Hands the drag types to a type registry, each under a name spelled exactly as its class. Naming
 * a class as a template argument is why its header is included here. RailDrag and SliderDrag, the
 * bases of several of these types, get no entry of their own.
 */
#include "interaction/interactables/drags/drag_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/drags/displace_circular_interactable.h"
#include "interaction/interactables/drags/displace_interactable.h"
#include "interaction/interactables/drags/index_slider_interactable.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/drags/peekhole_rotate_interactable.h"
#include "interaction/interactables/drags/rotate_interactable.h"
#include "interaction/interactables/drags/scale_drag_interactable.h"
#include "interaction/interactables/drags/slider_add_ons.h"
#include "interaction/interactables/inside_pick_up_interactable.h"

namespace Brackwood {

// A new drag type needs its header above and a line here. The compiler does not check the string
// against the class, so renaming one leaves the other as it was.
void RegisterDragTypes(TypeRegistry& registry) {
    registry.Add<LinearDragInteractable>("LinearDragInteractable");
    // Derives from LinearDragInteractable and still has its own entry, as each call names one
    // exact class.
    registry.Add<LinearIndexDragInteractable>("LinearIndexDragInteractable");
    registry.Add<CurveDragInteractable>("CurveDragInteractable");
    registry.Add<LinearDragEndDetector>("LinearDragEndDetector");
    registry.Add<MirrorTransformDisplacement>("MirrorTransformDisplacement");
    registry.Add<GeneralDoorBehaviour>("GeneralDoorBehaviour");
    registry.Add<AreaDragInteractable>("AreaDragInteractable");
    registry.Add<AreaTargetDragInteractable>("AreaTargetDragInteractable");
    registry.Add<ClampAreaDragInteractable>("ClampAreaDragInteractable");
    registry.Add<DirectionDragInteractable>("DirectionDragInteractable");
    // This type and the next two share one header and the base RailDrag.
    registry.Add<DisplaceInteractable>("DisplaceInteractable");
    registry.Add<DisplaceSwapInteractable>("DisplaceSwapInteractable");
    registry.Add<AreaDisplaceInteractable>("AreaDisplaceInteractable");
    registry.Add<DisplaceCircularInteractable>("DisplaceCircularInteractable");
    registry.Add<RotateInteractable>("RotateInteractable");
    registry.Add<RotationDragInteractable>("RotationDragInteractable");
    registry.Add<PeekholeRotateInteractable>("PeekholeRotateInteractable");
    registry.Add<RotateScaleBinding>("RotateScaleBinding");
    registry.Add<ScaleDragInteractable>("ScaleDragInteractable");
    registry.Add<IndexSliderInteractable>("IndexSliderInteractable");
    // Its header lies one folder above those of the drags.
    registry.Add<InsidePickUpInteractable>("InsidePickUpInteractable");
}

}  // namespace Brackwood
