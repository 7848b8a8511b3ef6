#pragma once

#include "engine/core/component.h"
#include "interaction/input/interaction_enums.h"

namespace Brackwood {

class InteractableBase;

enum class E_CameraMode { Pivot, Pan };
constexpr const char* EnumNames(E_CameraMode) {
    return "Pivot Pan";
}

/// A stop for a camera that goes from node to node. `CameraManager2D` never moves to one.
class CameraNode : public Component {
public:
    using NodeSelected = Event<bool, Ref<CameraNode>>;

    static void Describe(Type<CameraNode>& type);

    void ResetRotation();
    void SetSelected(bool selected);
    /// Turns the first child half of the way towards `currentRotation`.
    void RotateRemote(Vec2 axis);

    NodeSelected onNodeSelected;

    E_CameraMode MyCameraMode = E_CameraMode::Pivot;
    Vec2 InitialRotation{0};
    bool IsZoomedNode = false;
    bool IsSelected = false;
    bool ReactivateCollider = true;
    bool ShouldOverrideTransitionVector = false;
    Vec3 OverrideTransitionVector{0};

    Vec3 currentRotation{0};
    bool isDragging = false;
    Vec2 currentDragSpeed{0};
    Ref<SceneObject> rotationChild;

    // Scenes may carry these; nothing reads them.
    float Offset = 0;
    Ref<CameraNode> previousNode;
    float speedFactor = 1;
    Vec2 MinimumRotation{0};
    Vec2 MaximumRotation{0};
    bool IsBaseNode = false;
    bool IsTopNode = false;
    int zoomLevel = 0;
    Vec2 MinimumDisplacement{0};
    Vec2 MaximumDisplacement{0};
    float displaceSpeed = 0.001f;
    float rotationSpeed = 0.045f;
    float dragSpeed = 50;
    float offsetRatio = 0.4f;
    bool RotateAfterDeselecting = true;
    bool canBreakTransition = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void ActionDetermined(E_Action action, Ref<InteractableBase> interactable);
    void ClickRelease();
    Ref<SceneObject> FirstChild() const;
};

}  // namespace Brackwood
