/*
 * Adds the camera components, from views and managers to screen scaling, to a type registry in a
 * single call. Each is stored under a string equal to its class name, so renaming a class and
 * changing its string are separate decisions.
 */
#include "interaction/camera/camera_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/camera_node.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/camera/change_camera_view_ui.h"
#include "interaction/camera/display_scaling.h"
#include "interaction/camera/pan_views.h"
#include "interaction/camera/view_listeners.h"

namespace Brackwood {

void RegisterCameraTypes(TypeRegistry& registry) {
    registry.Add<Camera2DView>("Camera2DView");
    // SlidingView has no entry because it is abstract and can't be created; the two pan views name
    // it as their base in their own Describe.
    registry.Add<Camera2DPanView>("Camera2DPanView");
    registry.Add<Camera2DPan2DView>("Camera2DPan2DView");
    registry.Add<CameraManager>("CameraManager");
    registry.Add<CameraManager2D>("CameraManager2D");
    registry.Add<CameraNode>("CameraNode");
    registry.Add<ChangeCameraView2D>("ChangeCameraView2D");
    registry.Add<ChangeCameraViewUI>("ChangeCameraViewUI");
    registry.Add<FollowCameraOnViewChanged>("FollowCameraOnViewChanged");
    registry.Add<OnViewChangedEvent>("OnViewChangedEvent");
    registry.Add<OnViewChangedMorningEvent>("OnViewChangedMorningEvent");
    registry.Add<VignetteBehaviour>("VignetteBehaviour");
    registry.Add<ConstantFOV>("ConstantFOV");
    registry.Add<DetectResize>("DetectResize");
}

}  // namespace Brackwood
