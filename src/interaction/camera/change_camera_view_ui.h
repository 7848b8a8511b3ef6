#pragma once

#include "engine/ui/ui_canvas.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// An arrow on the screen: holding it previews the change of view, and letting go over it makes the change.
class ChangeCameraViewUI : public InteractableBase {
public:
    static void Describe(Type<ChangeCameraViewUI>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    E_ViewDirection direction = E_ViewDirection::Forward;
    Ref<UICanvas> raycaster;

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool IsUnderPointer();
    void LetGo();

    bool isHolding = false;
    bool hoveringObject = false;
    std::vector<UIHit> hits;
};

}  // namespace Brackwood
