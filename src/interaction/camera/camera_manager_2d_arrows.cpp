/*
 * Keeps the four direction arrows in step with the view on show. CheckCameraView sets them all at
 * once for the current view, FadeArrow eases one in or out later as a pan nears or leaves an edge,
 * and FlickerArrowDirection pulses one until StopFlicker. Two alphas are in play: the image's own
 * colour, which SetArrowAlpha writes, and the drawn alpha, which the flicker moves and the other
 * methods put back to 1.
 */
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/pan_views.h"

namespace Brackwood {

namespace {

constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kFlickerSeconds = 0.3f;

}  // namespace

void CameraManager2D::CheckCameraView() {
    if (!currentView) return;
    // A fade still running from the last view would go on changing the alphas set below.
    KillArrowTweens();

    const auto wideView = currentView.As<Camera2DPanView>();
    // A wide view keeps both side arrows active even without neighbours, because there they pan;
    // near an edge they are hidden by alpha instead.
    leftArrow->SetActive(wideView || currentView->leftView);
    rightArrow->SetActive(wideView || currentView->rightView);
    UpArrow->SetActive(static_cast<bool>(currentView->upView));
    DownArrow->SetActive(static_cast<bool>(currentView->downView));
    if (!wideView) return;
    SetArrowAlpha(*leftArrowImage, wideView->GetCloseToLeft() ? 0 : 1);
    SetArrowAlpha(*rightArrowImage, wideView->GetCloseToRight() ? 0 : 1);
}

void CameraManager2D::FadeArrow(E_ViewDirection direction, float alphaValue) {
    const Ref<UIImage> image = ArrowImage(direction);
    if (!image) return;
    Tweens::Kill(image);
    image->SetDrawnAlpha(1);
    Tweens::Fade(image, alphaValue, kArrowFadeSeconds).SetEase(Ease::OutCirc);
    // Touches are switched at once, so an arrow fading to 0 ignores taps during its half second of
    // fading.
    image->raycastTarget = alphaValue != 0;
}

void CameraManager2D::FlickerArrowDirection(E_ViewDirection e_View) {
    const Ref<UIImage> image = ArrowImage(e_View);
    if (!image) return;
    StopFlicker();
    FlickerArrow = StartRoutine(Flicker(image));
}

// Loops until it is stopped, 0.6 seconds a pulse. The image is taken by value so that the
// coroutine holds its own reference across the waits.
Routine CameraManager2D::Flicker(Ref<UIImage> image) {
    while (true) {
        image->CrossFadeAlpha(0, kFlickerSeconds);
        co_await Seconds(kFlickerSeconds);
        image->CrossFadeAlpha(1, kFlickerSeconds);
        co_await Seconds(kFlickerSeconds);
    }
}

// A preview that is then cancelled must not leave the arrow faded out.
void CameraManager2D::StopFlicker() {
    if (!FlickerArrow.IsRunning()) return;
    FlickerArrow.Stop();
    // The flickering arrow isn't recorded, so all four are restored.
    for (const Ref<UIImage>& arrow : ArrowImages()) arrow->SetDrawnAlpha(1);
}

void CameraManager2D::SetArrowAlpha(UIImage& image, float alphaValue) {
    image.color.a = alphaValue;
    image.SetDrawnAlpha(1);
    image.raycastTarget = alphaValue > 0;
}

void CameraManager2D::KillArrowTweens() {
    for (const Ref<UIImage>& arrow : ArrowImages()) Tweens::Kill(arrow);
}

std::array<Ref<UIImage>, 4> CameraManager2D::ArrowImages() const {
    return {leftArrowImage, rightArrowImage, upArrowImage, downArrowImage};
}

// Forward shares the up arrow and Back the down arrow. Other directions give an empty reference,
// which callers must test.
Ref<UIImage> CameraManager2D::ArrowImage(E_ViewDirection direction) const {
    switch (direction) {
        case E_ViewDirection::Left: return leftArrowImage;
        case E_ViewDirection::Right: return rightArrowImage;
        case E_ViewDirection::Up:
        case E_ViewDirection::Forward: return upArrowImage;
        case E_ViewDirection::Down:
        case E_ViewDirection::Back: return downArrowImage;
        default: return {};
    }
}

}  // namespace Brackwood
