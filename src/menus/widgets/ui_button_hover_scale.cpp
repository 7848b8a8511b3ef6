/*
 * Tweens the target's scale in answer to pointer events, towards a multiple of the scale recorded
 * on creation. All events share one tween handle, so a new one replaces the tween that is running.
 * Disabling kills the tween and puts the recorded scale back at once, so the button is not left
 * half grown.
 */
#include "menus/widgets/ui_button_hover_scale.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {

void UIButtonHoverScale::Describe(Type<UIButtonHoverScale>& type) {
    using Self = UIButtonHoverScale;
    type.Field("target", &Self::target)
        .Field("hoverScale", &Self::hoverScale)
        .Field("tweenDuration", &Self::tweenDuration)
        .Field("tweenEase", &Self::tweenEase)
        .Field("scaleToOriginalOnClick", &Self::scaleToOriginalOnClick)
        .Field("pressedScale", &Self::pressedScale)
        .Field("clickTweenDuration", &Self::clickTweenDuration)
        .Field("clickTweenEase", &Self::clickTweenEase);
}

void UIButtonHoverScale::OnCreate() {
    if (!target) target = GetComponent<UIRect>();
    if (target) originalScale = target->Owner()->LocalScale();
}

void UIButtonHoverScale::OnDisable() {
    activeTween.Kill();
    if (target) target->Owner()->SetLocalScale(originalScale);
}

void UIButtonHoverScale::OnPointerEnter(const PointerEvent&) {
    ScaleTo(hoverScale, tweenDuration, tweenEase);
}

void UIButtonHoverScale::OnPointerExit(const PointerEvent&) {
    ScaleTo(1, tweenDuration, tweenEase);
}

void UIButtonHoverScale::OnPointerDown(const PointerEvent&) {
    if (scaleToOriginalOnClick) ScaleTo(pressedScale, clickTweenDuration, clickTweenEase);
}

void UIButtonHoverScale::OnPointerUp(const PointerEvent& event) {
    if (!scaleToOriginalOnClick || !target) return;
    // The pointer may have left during the press. The hover size returns only if it is over this
    // object or the target's, which can be two different objects.
    const bool stillOver = event.over == Owner() || event.over == target->Owner();
    ScaleTo(stillOver ? hoverScale : 1, tweenDuration, tweenEase);
}

void UIButtonHoverScale::OnPointerClick(const PointerEvent& event) {
    OnPointerDown(event);
}

// The factor applies to the recorded scale, not the present one, so repeated events do not add up:
// from a recorded 2, a factor of 1.2 ends at 2.4 each time.
void UIButtonHoverScale::ScaleTo(float factor, float seconds, Ease ease) {
    if (!target) return;
    activeTween.Kill();
    activeTween = Tweens::Scale(target->Owner(), originalScale * factor, seconds).SetEase(ease).SetRealTime();
}

}  // namespace Brackwood
