#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "interaction/camera/camera_manager.h"
#include "interaction/input/interaction_enums.h"

namespace Brackwood {

class AudioClip;
class Camera;
class InteractableBase;
class UIImage;
class VignetteBehaviour;

/// Stands at one view at a time, and hides each change of view behind a turn, a short fade and a settling zoom.
class CameraManager2D : public CameraManager {
public:
    using ViewChanged = Event<Ref<Camera2DView>>;

    static void Describe(Type<CameraManager2D>& type);
    static inline Ref<CameraManager2D> instance;

    using CameraManager::SetCameraNode;
    /// The usual way to move the camera: `SetCameraNode(view, E_ViewDirection::Forward, true)`.
    void SetCameraNode(Ref<Camera2DView> view, E_ViewDirection direction, bool immediately) override;
    /// Goes to `referenceView`, or else to the neighbour in `direction`. Unless `immediately`, the change is only
    /// previewed until the press ends. Refused in a cutscene and while another change runs.
    void StartViewChange(E_ViewDirection direction, Ref<Camera2DView> referenceView, bool immediately);
    void MoveToBaseNode(bool overrideCheck) override;
    /// Cancels a preview.
    void ResetTransition();
    /// Fades to black and stays there.
    void FadeScreen();

    Ref<Camera2DView> GetCurrentView() const { return currentView; }
    Ref<Camera2DView> GetNextView() const { return nextView; }
    void SetNextView(Ref<Camera2DView> view) { nextView = view; }
    void SetOrthographicSizeLocked(bool locked) { lockOrthographicSize = locked; }
    bool IsOrthographicSizeLocked() const { return lockOrthographicSize; }

    /// Shows the arrows that lead somewhere from the current view.
    void CheckCameraView();
    /// An arrow that is faded to 0 takes no presses.
    void FadeArrow(E_ViewDirection direction, float alphaValue);
    /// Blinks an arrow as a hint, until the next change of view starts.
    void FlickerArrowDirection(E_ViewDirection e_View);

    /// Raised once the camera stands at the new view, while the change still counts as running.
    ViewChanged onViewChanged;

    Ref<Camera2DView> startView;
    /// Degrees of turn by progress, on the way out of a view and on the way into the next. They shape the zooms too.
    Curve curve;
    Curve curveBack;
    float turnSpeed = 8;
    Ref<UIImage> fadeImage;
    Ref<SceneObject> rightArrow;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> UpArrow;
    Ref<SceneObject> DownArrow;
    /// Kept `eyeDistance` before the view however the rig turns, so that a turn slides the picture aside.
    Ref<SceneObject> eye;
    float eyeDistance = 20;
    Ref<SceneObject> panTransform;
    Ref<Camera> mainCamera;
    /// For the changes that the player makes by drag, arrow or wheel. Hotspots and scripts bring their own sounds.
    Ref<AudioClip> turnSound;
    Ref<AudioClip> stepBackSound;

    Ref<Camera2DView> currentView;
    /// Replacing it while the screen goes black redirects the change, and clearing it calls the change off.
    Ref<Camera2DView> nextView;
    bool isTransitioning = false;
    /// The camera's size at rest.
    float orthographicSizeBase = 0;
    /// Leaves the camera's size to someone else.
    bool lockOrthographicSize = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ActionDetermined(E_Action action, Ref<InteractableBase> interactable);
    void ClickRelease();
    void EndViewChange();
    void SetRestSize(float size);

    Ref<Camera2DView> AimAtNeighbour(E_ViewDirection direction);
    Routine FadeToNextView();
    void EnterNextView();
    Routine SettleZoom(float reach);
    void StepBack();
    void Turn();
    void Zoom();
    void SetSizeAboveRest(float extra);
    void CheckDrag();
    void CheckDragCancel();

    std::array<Ref<UIImage>, 4> ArrowImages() const;
    Ref<UIImage> ArrowImage(E_ViewDirection direction) const;
    void KillArrowTweens();
    static void SetArrowAlpha(UIImage& image, float alphaValue);
    Routine Flicker(Ref<UIImage> image);
    void StopFlicker();

    Vec2 panDirection{0};
    E_ViewDirection viewDirection = E_ViewDirection::Left;
    float lerpValue = 0;
    float zoomLerp = 0;
    bool isZoomingOut = false;
    bool isDragging = false;
    RoutineHandle zoomRoutine;
    RoutineHandle FlickerArrow;
    Ref<VignetteBehaviour> vignetteBehaviour;
    Ref<UIImage> rightArrowImage;
    Ref<UIImage> leftArrowImage;
    Ref<UIImage> upArrowImage;
    Ref<UIImage> downArrowImage;
};

}  // namespace Brackwood
