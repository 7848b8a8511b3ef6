#pragma once

#include "interaction/camera/camera_2d_view.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// A spot in the room that leads to another view when it is tapped.
class ChangeCameraView2D : public InteractableBase {
public:
    static void Describe(Type<ChangeCameraView2D>& type);

    void TriggerViewChange();

    E_ViewDirection direction = E_ViewDirection::Forward;
    /// Left empty, it is the current view's neighbour in `direction`.
    Ref<Camera2DView> view;
};

}  // namespace Brackwood
