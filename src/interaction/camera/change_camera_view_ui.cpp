/*
 * Turns a press on an arrow into a preview, a change or a cancel. Interact begins the hold,
 * OnUpdate starts or resets the preview as the pointer enters or leaves the arrow, and
 * StopInteraction asks for the change if the pointer was over it. Both ways of ending a hold go
 * through LetGo, which restores the interaction mode that Interact switched off.
 */
#include "interaction/camera/change_camera_view_ui.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

void ChangeCameraViewUI::Describe(Type<ChangeCameraViewUI>& type) {
    using Self = ChangeCameraViewUI;
    type.Base<InteractableBase>().Field("direction", &Self::direction).Field("raycaster", &Self::raycaster);
}

void ChangeCameraViewUI::Interact(Vec2 position) {
    InteractableBase::Interact(position);
    isHolding = true;
    // Starting from false makes the first update with the pointer over the arrow count as an
    // entry, which starts the preview.
    hoveringObject = false;
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::NotInteracting, false);
}

void ChangeCameraViewUI::OnUpdate() {
    if (!isHolding || InteractionManager::IsMenuActive() || !Camera::Main() || !raycaster) return;
    // Acts only when the pointer crosses the edge, so a steady hold doesn't request the preview
    // again each frame.
    if (IsUnderPointer() == hoveringObject) return;
    hoveringObject = !hoveringObject;
    if (hoveringObject) {
        CameraManager2D::instance->StartViewChange(direction, {}, false);
    } else {
        CameraManager2D::instance->ResetTransition();
    }
}

bool ChangeCameraViewUI::IsUnderPointer() {
    // The list is a member reused between frames; old hits would otherwise still count.
    hits.clear();
    raycaster->Raycast(InputProcessor::instance->currentFramePointerPosition, hits);
    return std::ranges::any_of(hits, [this](const UIHit& hit) { return hit.object == Owner(); });
}

// The camera commits a preview by itself and then refuses this request, which is for a pan view.
void ChangeCameraViewUI::StopInteraction(Vec2 position) {
    InteractableBase::StopInteraction(position);
    if (hoveringObject) CameraManager2D::instance->StartViewChange(direction, {}, true);
    LetGo();
}

void ChangeCameraViewUI::OnDisable() {
    // An arrow disabled in mid-hold cancels its preview and gives the interaction mode back.
    if (isHolding) {
        if (CameraManager2D::instance) CameraManager2D::instance->ResetTransition();
        LetGo();
    }
    InteractableBase::OnDisable();
}

void ChangeCameraViewUI::LetGo() {
    isHolding = false;
    hoveringObject = false;
    if (InteractionManager::instance) {
        InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, false);
    }
}

}  // namespace Brackwood
