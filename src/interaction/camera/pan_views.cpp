/*
 * Slides a large view by moving the main camera's parent. SlidingView subscribes to input and view
 * changes and decides whether the view is active and dragged, while the derived views hold a
 * current and a target pan. Each update eases the current pan towards the target and shows it,
 * then lets a drag move the target, which therefore takes effect from the next frame. A drag may
 * pull the target slightly past the limits; releasing clamps it to them, and the same easing
 * brings the picture back.
 */
#include "interaction/camera/pan_views.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

namespace {

/// World units of pan for a drag across the whole screen.
constexpr float kPanPerScreenWidth = 8;
constexpr float kArrowStep = 1;

// With limits -5 and 5, a value of 5.3 becomes 5.1 at margin 0.1 and 5 at margin 0.
float Limit(float value, float low, float high, float margin) {
    return std::min(std::max(value, low - margin), high + margin);
}

void FadeArrow(E_ViewDirection direction, bool shown) {
    if (CameraManager2D::instance) CameraManager2D::instance->FadeArrow(direction, shown ? 1 : 0);
}

}  // namespace

void SlidingView::Describe(Type<SlidingView>& type) {
    using Self = SlidingView;
    type.Base<Camera2DView>()
        .Field("minPanX", &Self::minPanX)
        .Field("maxPanX", &Self::maxPanX)
        .Field("dragExtend", &Self::dragExtend)
        .Field("acceleration", &Self::acceleration);
}

void SlidingView::OnStart() {
    if (const auto manager = InteractionManager::instance) {
        manager->onActionDetermined.Add(this, &SlidingView::CheckDragAction);
    }
    if (const auto input = InputProcessor::instance) {
        input->onProcessClick.Add(this, &SlidingView::ClickStarted);
        input->onClickRelease.Add(this, &SlidingView::ClickStopped);
    }
    // Must be set before ViewChanged below, which may enter this view and show its pan at once.
    if (const auto camera = Camera::Main()) panTransform = camera->Owner()->Parent();
    if (const auto rig = CameraManager2D::instance) {
        rig->onViewChanged.Add(this, &SlidingView::ViewChanged);
        // No event names the view that a scene opens on.
        ViewChanged(rig->currentView ? rig->currentView : rig->startView);
    }
}

void SlidingView::CheckDragAction(E_Action action, Ref<InteractableBase> /*interactable*/) {
    // Inactive views hear this too, so the flag alone doesn't mean that this view is being
    // dragged; OnUpdate tests `viewActive` and IsDragged as well.
    isDraggingView = action == E_Action::Rotate;
}

// This may run after the press has been decided on, and must not pan under a dragged item or an open menu.
void SlidingView::ClickStarted() {
    const Ref<InteractionManager> manager = InteractionManager::instance;
    // Without a manager there is no action to consult, and a press on the active view counts as a
    // drag.
    if (viewActive) isDraggingView = !manager || (!manager->menuActive && manager->LastAction() == E_Action::Rotate);
}

void SlidingView::ClickStopped() {
    isDraggingView = false;
    // Margin 0 takes back whatever the drag pulled beyond the limits. Only the target jumps; the
    // picture glides after it.
    ClampTarget(0);
}

void SlidingView::ViewChanged(Ref<Camera2DView> view) {
    viewActive = view == this;
    if (viewActive) OnEntered();
}

void SlidingView::ShowPan(Vec2 pan) {
    if (panTransform) panTransform->SetLocalPosition(Vec3(pan, 0));
}

float SlidingView::FollowShare() const {
    // At the default acceleration of 6 and 60 frames a second this is 0.1, so each frame covers a
    // tenth of the remaining distance and the slide slows as it arrives.
    return Time::Delta() * acceleration;
}

bool SlidingView::IsDragged() const {
    return isDraggingView && (!CameraManager2D::instance || CameraManager2D::instance->currentView == this);
}

Vec2 SlidingView::DragTravel() {
    // The minus sign moves the camera against the finger, so the picture goes with it. Both axes
    // are divided by the screen's width, which keeps the same scale up and down as sideways: 250
    // pixels to the right on a screen 1000 wide gives -2 units.
    return -kPanPerScreenWidth * InputProcessor::instance->GetDeltaPosition() / Screen::Size().x;
}

void ParallaxRatioStruct::Describe(Type<ParallaxRatioStruct>& type) {
    using Self = ParallaxRatioStruct;
    type.Required("ParallaxTransform", &Self::ParallaxTransform)
        .Field("MoveRatio", &Self::MoveRatio)
        .Field("StartPosition", &Self::StartPosition);
}

void Camera2DPanView::Describe(Type<Camera2DPanView>& type) {
    using Self = Camera2DPanView;
    // `panTargetValue` isn't listed because OnEntered overwrites it with the current pan.
    type.Base<SlidingView>()
        .Field("parallaxObjects", &Self::parallaxObjects)
        .Field("panCurrentValue", &Self::panCurrentValue)
        .Operation("MovePan", &Self::MovePan)
        .Operation("SetPanValue", &Self::SetPanValue);
}

void Camera2DPanView::OnCreate() {
    for (ParallaxRatioStruct& layer : parallaxObjects) {
        // Records the place before ShowLayers first moves the layer; ShowLayers relies on the
        // value being there.
        if (!layer.StartPosition) layer.StartPosition = layer.ParallaxTransform->LocalPosition();
    }
}

void Camera2DPanView::OnEntered() {
    // Drops what was left of an earlier glide, so the view opens at rest.
    panTargetValue = panCurrentValue;
    ShowPan({panCurrentValue, 0});
    // Sets both arrows outright, since updates only report crossings. At the default limits the
    // left arrow shows above -4.9 and the right one below 4.9.
    FadeArrow(E_ViewDirection::Left, panCurrentValue > minPanX + dragExtend);
    FadeArrow(E_ViewDirection::Right, panCurrentValue < maxPanX - dragExtend);
}

void Camera2DPanView::OnUpdate() {
    // A cutscene freezes the easing as well as the drag.
    if (!viewActive || InteractionManager::IsInCutscene()) return;
    const float before = panCurrentValue;
    panCurrentValue += (panTargetValue - panCurrentValue) * FollowShare();
    FadeArrowsOnCrossing(before);
    ShowLayers();
    ShowPan({panCurrentValue, 0});

    if (!IsDragged()) return;
    panTargetValue += DragTravel().x;
    ClampTarget(dragExtend);
}

// Compares the pan before and after a move, because calling FadeArrow each frame would restart its
// tween each time. With the left threshold at -4.9, going from -4.85 to -4.95 hides the left
// arrow, and the way back shows it.
void Camera2DPanView::FadeArrowsOnCrossing(float before) const {
    const float left = minPanX + dragExtend;
    const float right = maxPanX - dragExtend;
    const float now = panCurrentValue;
    if (before > left && now <= left) FadeArrow(E_ViewDirection::Left, false);
    if (before < left && now >= left) FadeArrow(E_ViewDirection::Left, true);
    if (before < right && now >= right) FadeArrow(E_ViewDirection::Right, false);
    if (before > right && now <= right) FadeArrow(E_ViewDirection::Right, true);
}

void Camera2DPanView::ShowLayers() {
    for (const ParallaxRatioStruct& layer : parallaxObjects) {
        if (!layer.ParallaxTransform) continue;
        // Worked out from the start position each time, so no error builds up over frames. At
        // ratio 0.5 and pan 2 the layer sits 1 unit left of its start.
        layer.ParallaxTransform->SetLocalPosition(*layer.StartPosition - Vec3(layer.MoveRatio * panCurrentValue, 0, 0));
    }
}

void Camera2DPanView::ClampTarget(float margin) {
    panTargetValue = Limit(panTargetValue, minPanX, maxPanX, margin);
}

void Camera2DPanView::MovePan(E_ViewDirection direction) {
    if (direction != E_ViewDirection::Left && direction != E_ViewDirection::Right) return;
    // The step is added to the target, not to the current pan, so quick taps add up. From a target
    // of 4.5, a step right gives 5.5, which is clamped to 5.
    panTargetValue += direction == E_ViewDirection::Left ? -kArrowStep : kArrowStep;
    ClampTarget(0);
}

void Camera2DPanView::SetPanValue(float value) {
    const float before = panCurrentValue;
    // Setting both values skips the easing. The camera and layers follow at the next update if the
    // view is active; otherwise OnEntered places the camera later.
    panCurrentValue = panTargetValue = Limit(value, minPanX, maxPanX, 0);
    if (viewActive) FadeArrowsOnCrossing(before);
}

bool Camera2DPanView::GetCloseToLeft() const {
    // True within one arrow step of the limit: with `minPanX` at -5, a pan of -4.5 is close and -4
    // is not. CheckCameraView hides the side arrow on this answer.
    return minPanX - panCurrentValue > -kArrowStep;
}

bool Camera2DPanView::GetCloseToRight() const {
    return maxPanX - panCurrentValue < kArrowStep;
}

void Camera2DPan2DView::Describe(Type<Camera2DPan2DView>& type) {
    using Self = Camera2DPan2DView;
    type.Base<SlidingView>()
        .Field("minPanY", &Self::minPanY)
        .Field("maxPanY", &Self::maxPanY)
        .Field("panTargetValue", &Self::panTargetValue)
        .Field("panCurrentValue", &Self::panCurrentValue);
}

void Camera2DPan2DView::OnEntered() {
    // The target is kept, so a glide still under way when the view was left carries on.
    ShowPan(panCurrentValue);
}

void Camera2DPan2DView::OnUpdate() {
    if (!viewActive) return;
    panCurrentValue += (panTargetValue - panCurrentValue) * FollowShare();
    ShowPan(panCurrentValue);

    if (!IsDragged()) return;
    panTargetValue += DragTravel();
    ClampTarget(dragExtend);
}

void Camera2DPan2DView::ClampTarget(float margin) {
    // The axes are limited separately, so a drag stopped at one edge can still slide along it. At
    // the defaults with margin 0.1, (6, -7) becomes (5.1, -5.1).
    panTargetValue.x = Limit(panTargetValue.x, minPanX, maxPanX, margin);
    panTargetValue.y = Limit(panTargetValue.y, minPanY, maxPanY, margin);
}

}  // namespace Brackwood
