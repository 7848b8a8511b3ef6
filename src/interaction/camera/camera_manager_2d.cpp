/*
 * Runs one change of view at a time: a request picks a target and marks the change as running, a
 * routine fades to black, and the camera jumps to the target while the picture is dark. A dragged
 * change waits as a preview until the press is released and can still be cancelled, while a direct
 * one fades at once. The frame update turns and zooms the rig from the same running flag, pending
 * target and progress values, so these must stay in step.
 */
#include "interaction/camera/camera_manager_2d.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "interaction/camera/display_scaling.h"
#include "interaction/camera/pan_views.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kCalledOffFadeSeconds = 0.1f;
/// A change is refused while the camera is turned further than this.
constexpr float kBusyTurn = 0.5f;
constexpr float kSettleSeconds = 1;
constexpr float kSettleReach = 0.05f;
constexpr float kStepBackReach = 0.1f;
constexpr float kStepBackRate = 3;
constexpr float kViewlessZoomRate = 8;
constexpr float kSettleRate = 12;
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 10;

/// How far the pointer is from where the one held press began.
std::optional<Vec2> DragTravel() {
    const InputProcessor& input = *InputProcessor::instance;
    const std::vector<ClickInput>& presses = input.GetClickInputs();
    // Several presses at once, or a press without a finger, give no travel, which stops a drag
    // from starting and cancels one that is being previewed.
    if (presses.size() != 1 || presses.front().FingerId == ClickInput::kNoFinger) return {};
    return input.currentFramePointerPosition - presses.front().StartPosition;
}

/// In whole pixels.
Vec2 QuarterScreen() {
    // The division is done on integers and drops the remainder: a width of 1919 gives 479.
    return Vec2(glm::ivec2(Screen::Width(), Screen::Height()) / 4);
}

}  // namespace

void CameraManager2D::Describe(Type<CameraManager2D>& type) {
    using Self = CameraManager2D;
    // `SetCameraNode` is overloaded, so the typed pointer is what selects the version that takes a
    // view.
    constexpr void (Self::*kGoToView)(Ref<Camera2DView>, E_ViewDirection, bool) = &Self::SetCameraNode;
    type.Base<CameraManager>()
        .Field("startView", &Self::startView)
        .Field("curve", &Self::curve)
        .Field("curveBack", &Self::curveBack)
        .Field("turnSpeed", &Self::turnSpeed)
        .Required("fadeImage", &Self::fadeImage)
        .Required("rightArrow", &Self::rightArrow)
        .Required("leftArrow", &Self::leftArrow)
        .Required("UpArrow", &Self::UpArrow)
        .Required("DownArrow", &Self::DownArrow)
        .Field("eye", &Self::eye)
        .Field("eyeDistance", &Self::eyeDistance)
        .Required("panTransform", &Self::panTransform)
        .Required("mainCamera", &Self::mainCamera)
        .Field("turnSound", &Self::turnSound)
        .Field("stepBackSound", &Self::stepBackSound)
        .Operation("SetCameraNode", kGoToView)
        .Operation("StartViewChange", &Self::StartViewChange)
        .Operation("ResetTransition", &Self::ResetTransition)
        .Operation("FadeScreen", &Self::FadeScreen)
        .Operation("SetNextView", &Self::SetNextView)
        .Operation("SetOrthographicSizeLocked", &Self::SetOrthographicSizeLocked)
        .Operation("CheckCameraView", &Self::CheckCameraView)
        .Operation("FadeArrow", &Self::FadeArrow)
        .Operation("FlickerArrowDirection", &Self::FlickerArrowDirection);
}

void CameraManager2D::OnCreate() {
    CameraManager::OnCreate();
    // This `instance` is a separate static that hides the base class's, so both are set to let
    // either type lead to this camera.
    instance = this;
    rightArrowImage = rightArrow->GetComponent<UIImage>();
    leftArrowImage = leftArrow->GetComponent<UIImage>();
    upArrowImage = UpArrow->GetComponent<UIImage>();
    downArrowImage = DownArrow->GetComponent<UIImage>();
}

void CameraManager2D::OnStart() {
    if (startView) {
        currentView = startView;
        Owner()->SetPosition(startView->Owner()->Position());
    }
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, false);
    CheckCameraView();
    InteractionManager::instance->onActionDetermined.Add(this, &CameraManager2D::ActionDetermined);
    InputProcessor::instance->onClickRelease.Add(this, &CameraManager2D::ClickRelease);

    vignetteBehaviour = World::FindFirst<VignetteBehaviour>();
    if (!vignetteBehaviour) return;
    // The rest size is read once here and then follows each change that the vignette reports.
    SetRestSize(vignetteBehaviour->GetOrthographicScale());
    vignetteBehaviour->ChangedOrthographicScale.Add(this, &CameraManager2D::SetRestSize);
}

void CameraManager2D::ActionDetermined(E_Action action, Ref<InteractableBase> /*interactable*/) {
    isDragging = action == E_Action::Rotate;
}

void CameraManager2D::ClickRelease() {
    isDragging = false;
}

void CameraManager2D::SetRestSize(float size) {
    orthographicSizeBase = size;
}

void CameraManager2D::SetCameraNode(Ref<Camera2DView> view, E_ViewDirection direction, bool immediately) {
    StartViewChange(direction, view, immediately);
}

void CameraManager2D::StartViewChange(E_ViewDirection direction, Ref<Camera2DView> referenceView, bool immediately) {
    // Entering a view sets `lerpValue` to 1, and it then falls by `turnSpeed` per second. At the
    // default of 8 a new change is therefore refused for about 0.06 seconds after arrival, until
    // the value is down to 0.5.
    if (lerpValue > kBusyTurn || isTransitioning) return;
    if (!InteractionManager::instance || InteractionManager::IsInCutscene()) return;

    const auto wideView = currentView.As<Camera2DPanView>();
    // A pan view takes left and right for itself, so neither starts a change of view, even with a
    // reference view given. Only an immediate request moves the pan.
    if (wideView && (direction == E_ViewDirection::Left || direction == E_ViewDirection::Right)) {
        if (immediately) wideView->MovePan(direction);
        return;
    }

    StopFlicker();
    lerpValue = 0;
    panDirection = Vec2(0);
    // A named view skips `AimAtNeighbour`, so `panDirection` stays zero and the change shows no
    // turn, only the fade and the zoom.
    const Ref<Camera2DView> target = referenceView ? referenceView : AimAtNeighbour(direction);
    if (!target) return;

    nextView = target;
    viewDirection = direction;
    isTransitioning = true;
    Service<Graphics>().PrefetchAround(target->Owner()->Position());
    if (immediately) {
        StartRoutine(FadeToNextView());
    } else if (InputProcessor::instance) {
        InputProcessor::instance->onClickRelease.Add(this, &CameraManager2D::EndViewChange);
    }
}

Ref<Camera2DView> CameraManager2D::AimAtNeighbour(E_ViewDirection direction) {
    const Ref<Camera2DView> neighbour = currentView ? currentView->Neighbour(direction) : nullptr;
    if (!neighbour) return {};
    switch (direction) {
        case E_ViewDirection::Left: panDirection = {-1, 0}; break;
        case E_ViewDirection::Right: panDirection = {1, 0}; break;
        case E_ViewDirection::Up: panDirection = {0, 1}; break;
        // The settling zoom has to stop here, because it writes the camera size after `Zoom` does
        // and would hide the outward zoom.
        default: isZoomingOut = true; zoomRoutine.Stop();
    }
    return neighbour;
}

void CameraManager2D::EndViewChange() {
    InputProcessor::instance->onClickRelease.Remove(this, &CameraManager2D::EndViewChange);
    // A preview may have been cancelled before the release arrives, and then there is nothing to
    // fade to.
    if (!isTransitioning) return;
    PlayClipOnce(isZoomingOut ? stepBackSound : turnSound);
    StartRoutine(FadeToNextView());
}

// `nextView` is left set on purpose of the spring-back: `Turn` uses it to tell a cancelled preview
// from an arrival.
void CameraManager2D::ResetTransition() {
    isZoomingOut = false;
    isTransitioning = false;
    if (InputProcessor::instance)
        InputProcessor::instance->onClickRelease.Remove(this, &CameraManager2D::EndViewChange);
}

void CameraManager2D::MoveToBaseNode(bool /*overrideCheck*/) {
    if (!InteractionManager::IsInCutscene()) StepBack();
}

void CameraManager2D::StepBack() {
    // The release comes before the checks, so it is sent even when there is no view to step back
    // to.
    if (const auto input = InputProcessor::instance) input->Release(input->currentFramePointerPosition, 0);
    if (isTransitioning || !currentView || !currentView->downView) return;
    SetCameraNode(currentView->downView, E_ViewDirection::Back, true);
    // `StartViewChange` returns nothing when it refuses, so the running flag is what tells whether
    // the sound is due.
    if (isTransitioning) PlayClipOnce(stepBackSound);
}

void CameraManager2D::FadeScreen() {
    fadeImage->color = kBlack;
    // The drawn alpha starts from 0 so that the cross-fade has the whole way to black to cover.
    fadeImage->SetDrawnAlpha(0);
    fadeImage->CrossFadeAlpha(1, kFadeSeconds);
}

Routine CameraManager2D::FadeToNextView() {
    FadeScreen();
    co_await Seconds(kFadeSeconds);
    // The target is read only after the wait, so it may differ from the one the change began with.
    if (nextView) {
        EnterNextView();
    } else {
        fadeImage->CrossFadeAlpha(0, kCalledOffFadeSeconds);
        // Without this the running flag would stay set and `StartViewChange` would refuse every
        // later request.
        ResetTransition();
    }
}

void CameraManager2D::EnterNextView() {
    // Progress restarts at its far end, and `Turn` brings it down to 0 from the opposite side.
    lerpValue = 1;
    zoomLerp = 0;
    zoomRoutine.Stop();
    // With positive curve values, `Forward` settles from a larger size down to rest and the other
    // directions from a smaller size up. For example, a rest size of 5 and a curve value of 2
    // start at 5.1 or 4.9.
    zoomRoutine = StartRoutine(SettleZoom(viewDirection == E_ViewDirection::Forward ? kSettleReach : -kSettleReach));
    SetSizeAboveRest(0);
    // Running tweens go first, or they could overwrite the alpha set next.
    KillArrowTweens();
    for (const Ref<UIImage>& arrow : ArrowImages()) SetArrowAlpha(*arrow, 1);
    fadeImage->CrossFadeAlpha(0, kFadeSeconds);

    currentView = nextView;
    CheckCameraView();
    Owner()->SetPosition(currentView->Owner()->Position());
    // Listeners find the camera in place, but a change requested from here is refused because the
    // running flag is still set. A `nextView` set from here is lost, as it is cleared below.
    onViewChanged.Raise(currentView);

    panTransform->SetLocalPosition(Vec3(0));
    nextView = {};
    ResetTransition();
}

// Routines run after the updates, so this size is the one that is shown; each step then takes off that frame's time.
Routine CameraManager2D::SettleZoom(float reach) {
    for (float timer = kSettleSeconds; timer > 0;) {
        SetSizeAboveRest(reach * curveBack.Evaluate(timer));
        timer -= Time::Delta();
        co_await NextFrame();
    }
    // Lands exactly on the rest size, whatever the curve gave in the last step.
    if (!lockOrthographicSize) mainCamera->orthographicSize = orthographicSizeBase;
}

void CameraManager2D::OnUpdate() {
    const bool canStepBack = currentView && currentView->downView && !InteractionManager::IsMenuActive();
    if (Input::ScrollDelta() < 0 && canStepBack) StepBack();
    Turn();
    Zoom();
    if (!isDragging) return;
    if (isTransitioning) {
        CheckDragCancel();
    } else {
        CheckDrag();
    }
}

// Progress rises while a change runs, taking an eighth of a second at the default speed. A
// cancelled preview falls at eight times that rate from 1 and at no less than twice, the floor
// that applies from 0.25 down.
void CameraManager2D::Turn() {
    const float step = Time::Delta() * turnSpeed;
    float degrees = 0;
    if (isTransitioning) {
        lerpValue = Clamp01(lerpValue + step);
        degrees = curve.Evaluate(lerpValue);
    } else if (nextView) {
        // A cancelled preview springs back, fastest from far out.
        lerpValue = Clamp01(lerpValue - step * std::max(8 * lerpValue, 2.f));
        degrees = curve.Evaluate(lerpValue);
    } else {
        // The new view comes in from the far side.
        lerpValue = Clamp01(lerpValue - step);
        degrees = -curveBack.Evaluate(lerpValue);
    }

    const Quat rotation = FromEuler({-panDirection.y * degrees, panDirection.x * degrees, 0});
    Owner()->SetRotation(rotation);
    // The inverse cancels the rig's own rotation, so at a distance of 20 the eye's offset stays
    // (0, 0, -20) during a turn.
    if (eye) eye->SetLocalPosition(glm::inverse(rotation) * Vec3(0, 0, -eyeDistance));
}

void CameraManager2D::Zoom() {
    if (isZoomingOut) {
        const float goal = currentView ? 1 : 0;
        // Each frame closes a share of the remaining gap: with a view and a frame of 1/60 second,
        // that is 5 percent, so the zoom slows as it nears its goal.
        zoomLerp += (goal - zoomLerp) * Time::Delta() * (currentView ? kStepBackRate : kViewlessZoomRate);
    } else if (currentView) {
        zoomLerp -= zoomLerp * Time::Delta() * kSettleRate;
        // After a cancelled step back, `zoomLerp` decays from where it was, so position and size
        // ease back rather than jump.
        Owner()->SetLocalPosition(currentView->Owner()->Position() - Vec3(0, 0, kStepBackReach * zoomLerp));
    } else {
        return;
    }
    SetSizeAboveRest(kStepBackReach * curve.Evaluate(zoomLerp));
}

void CameraManager2D::SetSizeAboveRest(float extra) {
    if (lockOrthographicSize) return;
    // The limits apply to the sum: a rest size of 9.95 with 0.1 extra gives 10, not 10.05.
    mainCamera->orthographicSize = std::clamp(orthographicSizeBase + extra, kSmallestSize, kLargestSize);
}

void CameraManager2D::CheckDrag() {
    const std::optional<Vec2> travel = DragTravel();
    if (!travel || !currentView) return;
    // The drag must pass a quarter of the screen width and be at least as wide as it is high. On a
    // screen 1920 wide, 500 across and 200 up counts, while exactly 480 across does not.
    if (std::abs(travel->x) <= QuarterScreen().x || std::abs(travel->x) < std::abs(travel->y)) return;

    // The picture follows the finger, so dragging right uncovers the view on the left.
    const E_ViewDirection direction = travel->x > 0 ? E_ViewDirection::Left : E_ViewDirection::Right;
    // The neighbour is checked first because `StartViewChange` stops the flicker and resets the
    // turn before it finds that there is no target.
    if (currentView->Neighbour(direction)) StartViewChange(direction, {}, false);
}

void CameraManager2D::CheckDragCancel() {
    const std::optional<Vec2> travel = DragTravel();
    if (!travel) return ResetTransition();

    const Vec2 quarter = QuarterScreen();
    const float motion = InputProcessor::instance->GetDeltaPosition().x;
    bool isCancelled = false;
    switch (viewDirection) {
        // Both conditions are needed, so a finger resting just short of the quarter keeps the
        // preview. With a quarter of 480, travel of 470 cancels only in a frame where the pointer
        // moves left.
        case E_ViewDirection::Left: isCancelled = travel->x < quarter.x && motion < 0; break;
        case E_ViewDirection::Right: isCancelled = travel->x > -quarter.x && motion > 0; break;
        case E_ViewDirection::Up: isCancelled = travel->y > -quarter.y; break;
        case E_ViewDirection::Down: isCancelled = travel->y > quarter.y; break;
        default: break;
    }
    if (isCancelled) ResetTransition();
}

}  // namespace Brackwood
