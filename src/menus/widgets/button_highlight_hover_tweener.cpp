/*
 * Moves a single highlight bar to whichever listed control the pointer enters. While enabled, the
 * bar keeps a relay component on each control, and the relays pass pointer events back to it.
 * Entering cancels a pending hide, then moves and fades in the bar; leaving schedules the hide.
 * Disabling stops all motion and takes the relays away again.
 */
#include "menus/widgets/button_highlight_hover_tweener.h"

#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "menus/layers.h"

namespace Brackwood::UI {

void ButtonHighlightHoverTweener::Describe(Type<ButtonHighlightHoverTweener>& type) {
    using Self = ButtonHighlightHoverTweener;
    type.Field("canvasGroup", &Self::canvasGroup)
        .Field("eligibleButtons", &Self::eligibleButtons)
        .Field("eligibleToggles", &Self::eligibleToggles)
        .Field("requireInteractable", &Self::requireInteractable)
        .Field("moveDuration", &Self::moveDuration)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("fadeOutDelay", &Self::fadeOutDelay)
        .Field("moveEase", &Self::moveEase);
}

void ButtonHighlightHoverTweener::OnCreate() {
    _highlightRect = GetComponent<UIRect>();
    if (!canvasGroup) canvasGroup = GroupOf(*Owner());
}

void ButtonHighlightHoverTweener::OnEnable() {
    for (const Ref<UIButton>& button : eligibleButtons) AddRelay(button);
    for (const Ref<UIToggle>& toggle : eligibleToggles) AddRelay(toggle);
    canvasGroup->alpha = 0;
}

void ButtonHighlightHoverTweener::OnDisable() {
    _deferredHideRoutine.Stop();
    _moveTween.Kill();
    _fadeTween.Kill();
    for (const Ref<ButtonHighlightHoverRelay>& relay : std::exchange(_relays, {})) {
        // A control has one relay, and another bar may have claimed it since. It is then that
        // bar's to destroy.
        if (relay && relay->_owner == this) Destroy(relay);
    }
}

void ButtonHighlightHoverTweener::AddRelay(const Ref<UIControl>& control) {
    if (!control) return;
    // An existing relay is reused and pointed at this bar, so the last bar to be enabled gets the
    // control's events.
    auto relay = control->GetComponent<ButtonHighlightHoverRelay>();
    if (!relay) relay = control->Owner()->AddComponent<ButtonHighlightHoverRelay>();
    relay->_owner = this;
    relay->_selectable = control;
    relay->_rect = &UIRect::Of(*control->Owner());
    _relays.push_back(relay);
}

void ButtonHighlightHoverTweener::OnEligiblePointerEnter(const Ref<UIControl>& selectable,
                                                         const Ref<UIRect>& targetRect) {
    if (!IsActiveAndEnabled() || !selectable) return;
    if (requireInteractable && !selectable->IsInteractable()) return;
    // With a delay of 0.05 seconds, a pointer that reaches a neighbour after 0.02 stops the hide
    // before the fade begins.
    _deferredHideRoutine.Stop();
    MoveTo(targetRect);
    FadeTo(1);
}

void ButtonHighlightHoverTweener::OnEligiblePointerExit() {
    if (!IsActiveAndEnabled()) return;
    _deferredHideRoutine.Stop();
    _deferredHideRoutine = StartRoutine(HideLater());
}

Routine ButtonHighlightHoverTweener::HideLater() {
    // With a delay of zero or less the fade starts without waiting.
    if (fadeOutDelay > 0) co_await RealSeconds(fadeOutDelay);
    FadeTo(0);
}

void ButtonHighlightHoverTweener::MoveTo(const Ref<UIRect>& targetRect) {
    Tweens::Kill(Owner());
    // With nowhere to go, the bar stays where it is, its earlier motion already stopped.
    if (!targetRect || !_highlightRect || !_highlightRect->Parent()) return;
    // The target may sit under a different parent, so its centre goes through world space into the
    // space of the bar's own parent. Only the height is used; the bar keeps its horizontal place.
    const float y = Owner()->Parent()->ToLocal(targetRect->WorldCentre()).y;
    _moveTween = Tweens::LocalMoveY(Owner(), y, moveDuration).SetEase(moveEase).SetRealTime();
}

void ButtonHighlightHoverTweener::FadeTo(float alpha) {
    // Ends the opposite fade, or the two would both write the alpha.
    Tweens::Kill(canvasGroup);
    _fadeTween = Tweens::Fade(canvasGroup, alpha, fadeDuration).SetRealTime();
}

void ButtonHighlightHoverRelay::OnPointerEnter(const PointerEvent&) {
    if (_owner) _owner->OnEligiblePointerEnter(_selectable, _rect);
}

void ButtonHighlightHoverRelay::OnPointerExit(const PointerEvent&) {
    if (_owner) _owner->OnEligiblePointerExit();
}

}  // namespace Brackwood::UI
