/*
 * Shows and hides a menu page on top of SlidingPanel's movement. Show activates the page if need
 * be, refreshes it and slides it in, while both ways of hiding end in FinishHiding.
 */
#include "menus/menu_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "menus/layers.h"

namespace Brackwood {

namespace {

// Alpha from here up counts as fully shown, so it need not be exactly 1.
constexpr float kOpaque = 0.999f;

}  // namespace

void MenuPanel::Describe(Type<MenuPanel>& type) {
    using Self = MenuPanel;
    type.Base<SlidingPanel>()
        .Bindable("onShown", &Self::onShown)
        .Bindable("onHidden", &Self::onHidden)
        .Operation("Show", &Self::Show)
        .Operation("Hide", &Self::Hide)
        .Operation("HideImmediate", &Self::HideImmediate)
        .Operation("ReplayOpenAnimation", &Self::ReplayOpenAnimation)
        .Operation("Refresh", &Self::Refresh);
}

void MenuPanel::OnCreate() {
    Prepare(*Owner());
}

void MenuPanel::Show() {
    if (!IsVisible()) {
        Activate();
        OnShow();
    }
    Refresh();
    // A page at rest is left alone; one caught in mid-movement or with its input off slides in
    // again.
    if (!IsSettled()) SlideIn(onShown);
}

bool MenuPanel::IsSettled() const {
    return canvasGroup->alpha >= kOpaque && canvasGroup->interactable && !IsMoving();
}

void MenuPanel::ReplayOpenAnimation() {
    if (!IsVisible()) return;
    SetTakesInput(canvasGroup, false);
    SlideIn(onShown);
}

void MenuPanel::Hide() {
    if (!IsVisible()) return;
    Withdraw();
    fadeTween = Tweens::Fade(canvasGroup, 0, fadeDuration).OnComplete(this, &MenuPanel::FinishHiding);
}

void MenuPanel::HideImmediate() {
    if (!IsVisible()) return;
    Withdraw();
    canvasGroup->alpha = 0;
    FinishHiding();
}

void MenuPanel::FinishHiding() {
    OnHide();
    onHidden.Raise();
    // Deactivation comes last, so OnHide and the listeners still find the object active.
    Owner()->SetActive(false);
}

}  // namespace Brackwood
