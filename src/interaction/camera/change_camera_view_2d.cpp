/*
 * Passes a triggered view change on to the 2D camera manager, with the direction and view set on
 * this object.
 */
#include "interaction/camera/change_camera_view_2d.h"

#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"

namespace Brackwood {

void ChangeCameraView2D::Describe(Type<ChangeCameraView2D>& type) {
    using Self = ChangeCameraView2D;
    type.Base<InteractableBase>()
        .Field("direction", &Self::direction)
        .Field("view", &Self::view)
        .Operation("TriggerViewChange", &Self::TriggerViewChange);
}

void ChangeCameraView2D::TriggerViewChange() {
    // Does nothing without a manager. The last argument, true, asks for the change itself, not a
    // preview.
    if (CameraManager2D::instance) CameraManager2D::instance->StartViewChange(direction, view, true);
}

}  // namespace Brackwood
