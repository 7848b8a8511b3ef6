/*
 * Shows one popup at a time over a shared backdrop, and scrolls the credits while they are up.
 * Opening dims the tabs and hides the page and the corner buttons, and closing the popup within
 * the panel brings them back. currentPopup links the two: it is set on opening and cleared when
 * the fade-out completes, so the next popup has to wait until then.
 */
#include "engine/core/time.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "menus/info_panels.h"
#include "menus/layers.h"
#include "menus/older/setting_base_menu.h"

namespace Brackwood {
namespace {

constexpr float kCoveredTabAlpha = 0.1f;
constexpr float kPageHideSeconds = 0.1f;

constexpr const char* kCreditsName = "CreditPopup";
constexpr float kCreditsStartY = -950;
constexpr float kCreditsEndY = 3000;
constexpr float kCreditsSpeed = 75;
constexpr float kCreditsCloseSeconds = 0.2f;

}  // namespace

void SettingBaseMenu::ShowPopup(Ref<UIGroup> popup, bool completeFadeButtons) {
    if (currentPopup) return;
    EnableCanvases();
    versionNmbr->UnfadeVersioNumber();
    for (const auto& tab : topButtons) {
        Tweens::Fade(tab->GetComponent<UIImage>(), completeFadeButtons ? 0 : kCoveredTabAlpha, kTabSeconds);
    }
    ShowCornerButtons(false);
    Tweens::Fade(contents.at(SelectedTab()), 0, kPageHideSeconds).SetEase(Ease::OutCirc);
    Tweens::Fade(BasePopup, 1, kPanelSeconds);
    SetTakesInput(BasePopup, true);
    currentPopup = popup;
    SetLayer(popup, 1, true);
}

void SettingBaseMenu::OpenCreditPopup() {
    creditHolder->SetAnchoredPosition({0, kCreditsStartY});
    isMovingCredits = true;
    ShowPopup(CreditsPopup, true);
}

void SettingBaseMenu::OnUpdate() {
    if (!isMovingCredits) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate. From -950 to 3000
    // at 75 a second takes about 53 seconds, and then the credits close themselves.
    creditHolder->SetAnchoredPosition(creditHolder->AnchoredPosition() + Vec2(0, kCreditsSpeed * Time::Delta()));
    if (creditHolder->AnchoredPosition().y > kCreditsEndY) ClosePopup();
}

void SettingBaseMenu::ClosePopup() {
    // Cleared before the check below, so that OnUpdate stops scrolling even when there is no popup
    // to close.
    isMovingCredits = false;
    if (!currentPopup) return;
    // The credits are recognised by their object's name. Renaming it would lose the version
    // number's fade-in and the quicker close.
    const bool credits = currentPopup->Name() == kCreditsName;
    if (credits) versionNmbr->FadeInVersionNumber();
    for (const auto& tab : topButtons) {
        Tweens::Fade(tab->GetComponent<UIImage>(), tab == currentMenuItem ? 1 : kIdleTabAlpha, kTabSeconds);
    }
    Tweens::Fade(contents.at(SelectedTab()), 1, kPanelSeconds).SetEase(Ease::OutCirc);
    FadeOutPopup(credits ? kCreditsCloseSeconds : kPanelSeconds);
}

void SettingBaseMenu::ClosePopupToMain() {
    // Without the panel, the tabs and the page are left as they are, and just the popup, its
    // backdrop and the corner buttons change.
    if (settingsOpen) return ClosePopup();
    if (currentPopup) FadeOutPopup(kPanelSeconds);
}

void SettingBaseMenu::FadeOutPopup(float seconds) {
    // A fade-in that is still running would outlast the credits' quick close, and bring the backdrop back.
    Tweens::Kill(BasePopup);
    Tweens::Fade(BasePopup, 0, seconds);
    SetTakesInput(BasePopup, false);
    Tweens::Kill(currentPopup);
    // currentPopup stays set during the fade, so ShowPopup refuses a new popup until PopUpDone has
    // run.
    Tweens::Fade(currentPopup, 0, seconds).OnComplete(this, &SettingBaseMenu::PopUpDone);
    SetTakesInput(currentPopup, false);
    ShowCornerButtons(true);
}

void SettingBaseMenu::PopUpDone() {
    currentPopup = nullptr;
}

void SettingBaseMenu::ShowCornerButtons(bool shown) const {
    for (const SceneObject* button : {settings->Owner(), exitButton.Get()}) {
        Tweens::Fade(button->GetComponent<UIImage>(), shown ? 1 : 0, kPanelSeconds);
        button->GetComponent<UIButton>()->interactable = shown;
    }
}

}  // namespace Brackwood
