/*
 * Opens and closes dialogs, and reports how they ended through events. The owner's active state
 * serves as the open flag, so a popup that is fading out still counts as open. The gradual and the
 * immediate close both end in FinishClosing, which switches the object off.
 */
#include "menus/popup_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "menus/layers.h"

namespace Brackwood {

void PopupPanel::Describe(Type<PopupPanel>& type) {
    using Self = PopupPanel;
    type.Base<SlidingPanel>()
        .Field("openAnimationTarget", &Self::openAnimationTarget)
        .Bindable("onOpened", &Self::onOpened)
        .Bindable("onClosed", &Self::onClosed)
        .Operation("Open", &Self::Open)
        .Operation("Close", &Self::Close)
        .Operation("CloseImmediate", &Self::CloseImmediate);
}

void PopupPanel::OnCreate() {
    Prepare(openAnimationTarget ? *openAnimationTarget->Owner() : *Owner());
}

void PopupPanel::Open() {
    if (IsOpen()) return;
    Activate();
    if (animationRectTransform) openTargetAnchoredPosition = animationRectTransform->AnchoredPosition();
    SlideIn(onOpened);
    OnOpen();
}

void PopupPanel::Close(PopupResult result) {
    if (!IsOpen()) return;
    Withdraw();
    const float seconds = GetCloseFadeDuration();
    ClosingStarted.Raise(seconds);
    // The result is captured by value, because Close returns before the fade has ended.
    fadeTween =
        Tweens::Fade(animatedFadeCanvasGroup, 0, seconds).OnComplete(this, [this, result] { FinishClosing(result); });
}

void PopupPanel::CloseImmediate(PopupResult result) {
    if (!IsOpen()) return;
    Withdraw();
    animatedFadeCanvasGroup->alpha = 0;
    // Listeners are told of 0 seconds, and the closing then finishes within this same call.
    ClosingStarted.Raise(0);
    FinishClosing(result);
}

void PopupPanel::FinishClosing(PopupResult result) {
    OnClose(result);
    onClosed.Raise();
    Owner()->SetActive(false);
    // Raised last, when IsOpen() is already false, so a listener can open the popup again. OnClose
    // and onClosed still run while it is active.
    Closed.Raise(result);
}

void ConfirmPopupPanel::Describe(Type<ConfirmPopupPanel>& type) {
    using Self = ConfirmPopupPanel;
    type.Base<PopupPanel>().Operation("Confirm", &Self::Confirm).Operation("Cancel", &Self::Cancel);
}

void ConfirmPopupPanel::OnOpen() {
    SetTakesInput(canvasGroup, true);
}

void ConfirmPopupPanel::Confirm() {
    Close(PopupResult::Confirmed);
}

void ConfirmPopupPanel::Cancel() {
    Close(PopupResult::Cancelled);
}

}  // namespace Brackwood
