#pragma once

#include <optional>

#include "interaction/camera/camera_2d_view.h"
#include "interaction/input/interaction_enums.h"

namespace Brackwood {

class InteractableBase;

/// A view larger than the screen, whose picture slides under the finger.
class SlidingView : public Camera2DView {
public:
    static void Describe(Type<SlidingView>& type);

    float minPanX = -5;
    float maxPanX = 5;
    /// How far a drag may pull beyond a limit.
    float dragExtend = 0.1f;
    float acceleration = 6;

    bool viewActive = false;
    bool isDraggingView = false;

protected:
    void OnStart() override;
    virtual void OnEntered() = 0;
    virtual void ClampTarget(float margin) = 0;

    void ShowPan(Vec2 pan);
    /// The share of the way to the target that this frame covers.
    float FollowShare() const;
    bool IsDragged() const;
    /// How far this frame's drag moves the target.
    static Vec2 DragTravel();

private:
    void CheckDragAction(E_Action action, Ref<InteractableBase> interactable);
    void ClickStarted();
    void ClickStopped();
    void ViewChanged(Ref<Camera2DView> view);

    Ref<SceneObject> panTransform;
};

/// A layer that slides against the pan: a positive ratio for what is near, a negative one for what is far.
struct ParallaxRatioStruct {
    static void Describe(Type<ParallaxRatioStruct>& type);

    Ref<SceneObject> ParallaxTransform;
    float MoveRatio = 0;
    /// The layer's local position at pan 0. Left out, it is where the scene put the layer.
    std::optional<Vec3> StartPosition;
};

/// A wide view: sideways drags and the side arrows pan it.
class Camera2DPanView : public SlidingView {
public:
    static void Describe(Type<Camera2DPanView>& type);

    /// One step to the left or right.
    void MovePan(E_ViewDirection direction);
    void SetPanValue(float value);
    bool GetCloseToLeft() const;
    bool GetCloseToRight() const;

    std::vector<ParallaxRatioStruct> parallaxObjects;
    float panTargetValue = 0;
    float panCurrentValue = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnEntered() override;
    void ClampTarget(float margin) override;

    void FadeArrowsOnCrossing(float before) const;
    void ShowLayers();
};

/// A view that is dragged both sideways and up and down.
class Camera2DPan2DView : public SlidingView {
public:
    static void Describe(Type<Camera2DPan2DView>& type);

    float minPanY = -5;
    float maxPanY = 5;
    Vec2 panTargetValue{0};
    Vec2 panCurrentValue{0};

private:
    void OnUpdate() override;
    void OnEntered() override;
    void ClampTarget(float margin) override;
};

}  // namespace Brackwood
