/*
 * Runs the entrance and exit of a panel that fades in while it rises. A subclass calls Prepare
 * once, then Activate and SlideIn to open, and Withdraw to leave. Input is handed over at the end
 * of the fade, not of the move.
 */
#include "menus/sliding_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "menus/layers.h"

namespace Brackwood {

void SlidingPanel::Describe(Type<SlidingPanel>& type) {
    using Self = SlidingPanel;
    type.Field("startHidden", &Self::startHidden)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("openMoveUpDistance", &Self::openMoveUpDistance)
        .Field("openMoveEase", &Self::openMoveEase);
}

void SlidingPanel::Prepare(SceneObject& animated) {
    canvasGroup = GroupOf(*Owner());
    animatedFadeCanvasGroup = GroupOf(animated);
    animationRectTransform = animated.GetComponent<UIRect>();
    // The resting place is read here once, so the object must not have been moved yet.
    if (animationRectTransform) openTargetAnchoredPosition = animationRectTransform->AnchoredPosition();

    SetLayer(canvasGroup, 1, !startHidden);
    animatedFadeCanvasGroup->alpha = startHidden ? 0 : 1;
    if (startHidden) Owner()->SetActive(false);
}

void SlidingPanel::Activate() {
    Owner()->SetActive(true);
    // A panel that the scene file hides was only created just now, and has hidden itself again.
    if (!Owner()->IsActive()) Owner()->SetActive(true);
    SetTakesInput(canvasGroup, false);
}

void SlidingPanel::SlideIn(const Event<>& done) {
    StopMoving();
    if (animationRectTransform) {
        // With a distance of 24 and a resting height of 100, it starts at 76 and climbs to 100.
        animationRectTransform->SetAnchoredPosition(openTargetAnchoredPosition - Vec2(0, openMoveUpDistance));
        moveTween = Tweens::AnchoredMove(animationRectTransform, openTargetAnchoredPosition, fadeDuration)
                        .SetEase(openMoveEase);
    }
    animatedFadeCanvasGroup->alpha = 0;
    // The event is captured by reference, so it must outlive the fade.
    fadeTween = Tweens::Fade(animatedFadeCanvasGroup, 1, fadeDuration).OnComplete(this, [this, &done] {
        SetTakesInput(canvasGroup, true);
        done.Raise();
    });
}

// Leaves the object active and its alpha as it was; fading out or hiding is up to the caller.
void SlidingPanel::Withdraw() {
    StopMoving();
    SetTakesInput(canvasGroup, false);
    if (animationRectTransform) animationRectTransform->SetAnchoredPosition(openTargetAnchoredPosition);
}

void SlidingPanel::StopMoving() {
    fadeTween.Kill();
    moveTween.Kill();
}

}  // namespace Brackwood
