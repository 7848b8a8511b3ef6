/*
 * Drives the older settings panel: its tabs, the page behind each tab, and the gear button that
 * turns into a cross. ActivateMenu and DeactivateMenu open and close the panel, and OpenTab
 * changes page while it is open. All three leave the page movement to the SwitchContents routine,
 * which holds isTransitioning while it runs and hands input back at the end. Tabs and pages are
 * matched by position, so topButtons and contents must keep the same order. currentMenuItem is the
 * selected tab, and its hover feedback stays off so that its enlarged look is not overwritten.
 */
#include "menus/older/setting_base_menu.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/input/interaction_manager.h"
#include "menus/info_panels.h"
#include "menus/layers.h"
#include "menus/older/button_feedback.h"

namespace Brackwood {
namespace {

constexpr int kFirstStoryScene = 2;
constexpr float kSelectedTabScale = 1.2f;
constexpr float kCrossScale = 1.25f;
constexpr float kSnapSeconds = 0.08f;
constexpr float kIconSeconds = 0.1f;

constexpr int kMostRisingTabs = 5;
constexpr int kMostFallingTabs = 6;
constexpr float kTabTravel = 85;

constexpr float kClosedPageY = -200;
constexpr float kPageTravel = 300;
constexpr float kPageSeconds = 0.5f;
constexpr float kPageOutSeconds = 0.2f;
constexpr float kPageGapSeconds = 0.1f;

// True from build index 2 on; only there does opening or closing the panel tint the background.
bool IsStoryScene() {
    return Scenes::Active().buildIndex >= kFirstStoryScene;
}

// Undoes both halves of putting a tab to sleep, its hover feedback and its button.
// EnableImageBehaviour also returns the tab to its resting look.
void WakeTab(const UIRect& tab) {
    tab.GetComponent<ButtonImageBehaviour>()->EnableImageBehaviour();
    tab.GetComponent<UIButton>()->interactable = true;
}

void SlideIn(const Ref<UIGroup>& page, float fromY) {
    const Ref<UIRect> rect = &UIRect::Of(*page->Owner());
    // The page is placed at its starting point first, so that the slide does not begin wherever
    // the last one left it.
    rect->SetAnchoredPosition({0, fromY});
    Tweens::AnchoredMove(rect, Vec2(0), kPageSeconds).SetEase(Ease::OutCirc);
    Tweens::Fade(page, 1, kPageSeconds);
}

void SlideOut(const Ref<UIGroup>& page, float toY) {
    // The page is gone from sight after 0.2 s, though its movement goes on for 0.5 s.
    Tweens::AnchoredMove(&UIRect::Of(*page->Owner()), {0, toY}, kPageSeconds).SetEase(Ease::OutCirc);
    Tweens::Fade(page, 0, kPageOutSeconds);
}

}  // namespace

void SettingBaseMenu::Describe(Type<SettingBaseMenu>& type) {
    using Self = SettingBaseMenu;
    type.Required("topButtons", &Self::topButtons)
        .Required("contents", &Self::contents)
        .Required("settings", &Self::settings)
        .Required("gearIcon", &Self::gearIcon)
        .Required("crossIcon", &Self::crossIcon)
        .Required("exitButton", &Self::exitButton)
        .Required("otherRaycaster", &Self::otherRaycaster)
        .Required("settingsCanvasGroup", &Self::settingsCanvasGroup)
        .Field("menuCanvases", &Self::menuCanvases)
        .Required("TreeBG", &Self::TreeBG)
        .Required("versionNmbr", &Self::versionNmbr)
        .Required("BasePopup", &Self::BasePopup)
        .Required("SureQuitPopup", &Self::SureQuitPopup)
        .Required("SureResetPopup", &Self::SureResetPopup)
        .Required("LanguagePopup", &Self::LanguagePopup)
        .Required("CreditsPopup", &Self::CreditsPopup)
        .Required("LoseProgressPopup", &Self::LoseProgressPopup)
        .Required("HelpPopup", &Self::HelpPopup)
        .Required("creditHolder", &Self::creditHolder)
        .Required("fullscreenText", &Self::fullscreenText)
        .Required("qualityText", &Self::qualityText)
        .Required("onText", &Self::onText)
        .Required("offText", &Self::offText)
        .Required("lowText", &Self::lowText)
        .Required("highText", &Self::highText)
        .Field("handheldMenuButtons", &Self::handheldMenuButtons)
        .Field("currentButton", &Self::currentButton)
        .Field("treeRaycaster", &Self::treeRaycaster)
        .Field("evenOtherRaycaster", &Self::evenOtherRaycaster)
        .Field("introductionRaycaster", &Self::introductionRaycaster)
        .Field("borderSprite", &Self::borderSprite)
        .Field("fillSprite", &Self::fillSprite)
        .Field("languageText", &Self::languageText)
        .Field("languageButtons", &Self::languageButtons)
        .Field("languages", &Self::languages)
        .Field("startScale", &Self::startScale)
        .Field("qualityOption", &Self::qualityOption)
        .Field("resetOption", &Self::resetOption)
        .Operation("OpenMenu1", &Self::OpenMenu1)
        .Operation("OpenMenu2", &Self::OpenMenu2)
        .Operation("OpenMenu3", &Self::OpenMenu3)
        .Operation("OpenMenu4", &Self::OpenMenu4)
        .Operation("OpenMenu5", &Self::OpenMenu5)
        .Operation("ShowResetPopup", &Self::ShowResetPopup)
        .Operation("ShowNewGameProgressLostPopup", &Self::ShowNewGameProgressLostPopup)
        .Operation("ShowHelpPopup", &Self::ShowHelpPopup)
        .Operation("OpenLanguagePopup", &Self::OpenLanguagePopup)
        .Operation("OpenCreditPopup", &Self::OpenCreditPopup)
        .Operation("ClosePopup", &Self::ClosePopup)
        .Operation("ClosePopupToMain", &Self::ClosePopupToMain)
        .Operation("ToggleFullScreen", &Self::ToggleFullScreen)
        .Operation("ToggleQuality", &Self::ToggleQuality)
        .Operation("DeleteData", &Self::DeleteData);
}

// OnStart takes topButtons.front(), which is undefined for an empty list; this is the check that
// reports that case.
std::string SettingBaseMenu::FindFault() const {
    return topButtons.empty() ? "topButtons needs at least one tab" : "";
}

void SettingBaseMenu::OnStart() {
    currentMenuItem = topButtons.front();
    currentMenuItem->GetComponent<ButtonImageBehaviour>()->SetEnabled(false);
    CheckIfHandheld();
    isFullscreen = Screen::Mode() == WindowMode::FullScreen;
    if (isFullscreen) {
        ApplyScreenMode();
    } else {
        fullscreenText->SetText(offText.Text());
    }
    SetQuality();
}

void SettingBaseMenu::ActivateMenu(int menuIndex) {
    onSettingsOpened.Raise(true);
    // Wakes every tab, including the one about to be selected, so it must come before SelectTab,
    // which switches that tab's hover feedback off again.
    for (const auto& tab : topButtons) WakeTab(*tab);
    EnableCanvases();
    Tweens::Fade(GroupOf(*otherRaycaster->Owner()), 1, kPanelSeconds);
    SetTakesInput(settingsCanvasGroup, true);
    // Pages are cleared together so that only the one SwitchContents brings in can be seen.
    for (const auto& page : contents) page->alpha = 0;
    SelectTab(menuIndex);

    StartRoutine(AnimateAcitvation());
    settingsOpen = true;
    if (InteractionManager::instance) InteractionManager::instance->SetMenuActive(true);
    if (IsStoryScene()) FlashBackground(kWhite);

    Tweens::Kill(settings->Owner());
    Tweens::Tint(settings->GetComponent<UIImage>(), kWhite, 0.2f);
    Tweens::Rotate(settings->Owner(), {0, 0, 180}, kPanelSeconds).SetEase(Ease::OutCirc);

    // kNoTab as the old index means there is no page to slide out. SelectTab has already run, so
    // the routine will leave the chosen tab out when it wakes the others.
    switching = StartRoutine(SwitchContents(kNoTab, menuIndex));
    StartRoutine(ChangeIcon(crossIcon, kCrossScale));
}

void SettingBaseMenu::DeactivateMenu() {
    onSettingsOpened.Raise(false);
    Tweens::Fade(GroupOf(*otherRaycaster->Owner()), 0, kPanelSeconds);
    versionNmbr->UnfadeVersioNumber();
    // The gear takes no presses until ChangeIcon has finished and turns it back on.
    settings->GetComponent<UIButton>()->interactable = false;
    SetTakesInput(settingsCanvasGroup, false);

    StartRoutine(AnimateDeacitvation());
    if (InteractionManager::instance) InteractionManager::instance->SetMenuActive(false);
    if (IsStoryScene()) FlashBackground(kClear);

    Tweens::Scale(settings->Owner(), Vec3(1), kSnapSeconds);
    Tweens::Rotate(settings->Owner(), Vec3(0), 0.8f).SetEase(Ease::OutCirc);
    Tweens::Scale(currentMenuItem->Owner(), Vec3(1), kSnapSeconds);
    Tweens::Tint(currentMenuItem->GetComponent<UIImage>(), kWhite.WithAlpha(kIdleTabAlpha), kSnapSeconds)
        .SetEase(Ease::OutCirc);

    // A switch that ran on would leave its page taking presses, unseen, the next time the panel opens.
    switching.Stop();
    // The selection is kept while closing, so SelectedTab still names the page that has to leave.
    switching = StartRoutine(SwitchContents(SelectedTab(), kNoTab));
    StartRoutine(ChangeIcon(gearIcon, 1));
}

void SettingBaseMenu::FadeOutSettingBtn() {
    const auto gear = settings->GetComponent<UIImage>();
    Tweens::Kill(gear);
    Tweens::Fade(gear, 0, kPanelSeconds);
    settings->GetComponent<UIButton>()->interactable = false;
}

// Gives the position of currentMenuItem in topButtons. If it were not in the list the result would
// be the list's size, one past the last tab.
int SettingBaseMenu::SelectedTab() const {
    return static_cast<int>(std::ranges::find(topButtons, currentMenuItem) - topButtons.begin());
}

void SettingBaseMenu::OpenTab(int index) {
    // Presses are ignored during a switch and on the tab that is already open. An index beyond the
    // tabs makes at() throw.
    if (isTransitioning || topButtons.at(index) == currentMenuItem) return;
    // SelectedTab is read here, before SelectTab below replaces currentMenuItem; afterwards old
    // and new index would be the same.
    switching = StartRoutine(SwitchContents(SelectedTab(), index));
    for (const auto& tab : topButtons) {
        Tweens::Fade(tab->GetComponent<UIImage>(), kIdleTabAlpha, kTabSeconds);
        Tweens::Scale(tab->Owner(), Vec3(1), kTabSeconds);
        // All tabs sleep during the switch; SwitchContents wakes all but the selected one when it
        // ends.
        tab->GetComponent<ButtonImageBehaviour>()->SetEnabled(false);
        tab->GetComponent<UIButton>()->interactable = false;
    }
    SelectTab(index);
    if (index == kAboutTab) versionNmbr->FadeInVersionNumber();
}

void SettingBaseMenu::SelectTab(int index) {
    currentMenuItem = topButtons.at(index);
    currentMenuItem->GetComponent<ButtonImageBehaviour>()->SetEnabled(false);
    Tweens::Fade(currentMenuItem->GetComponent<UIImage>(), 1, kTabSeconds);
    Tweens::Scale(currentMenuItem->Owner(), Vec3(kSelectedTabScale), kTabSeconds);
}

void SettingBaseMenu::EnableCanvases() const {
    for (const auto& canvas : menuCanvases) canvas->SetEnabled(true);
}

void SettingBaseMenu::FlashBackground(Color goal) const {
    // An earlier flash may still be running if the panel is opened and closed quickly, and two
    // sequences would pull at the same tint.
    Tweens::Kill(TreeBG);
    Sequence(TreeBG)
        .Append(Tweens::Tint(TreeBG, kBlack, 0.2f).SetEase(Ease::OutCirc))
        .Append(Tweens::Tint(TreeBG, goal, kPanelSeconds).SetEase(Ease::OutCirc));
}

// Starts the tabs one after another, 0.035 s apart: with five tabs the last starts at 0.14 s and
// arrives at 0.54 s.
Routine SettingBaseMenu::AnimateAcitvation() {
    for (int tab = 0; tab < std::min<int>(topButtons.size(), kMostRisingTabs); ++tab) {
        Tweens::AnchoredMoveY(topButtons[tab], kTabTravel, 0.4f).SetEase(Ease::InOutCubic);
        co_await Seconds(0.035f);
    }
}

// Runs from the last tab to the first. With six tabs settingsOpen clears after 0.18 s, while the
// tab started at 0.15 s is still moving until 0.45 s.
Routine SettingBaseMenu::AnimateDeacitvation() {
    for (int tab = std::min<int>(topButtons.size(), kMostFallingTabs) - 1; tab >= 0; --tab) {
        Tweens::AnchoredMoveY(topButtons[tab], -kTabTravel, 0.3f).SetEase(Ease::InOutCubic);
        co_await Seconds(0.03f);
    }
    settingsOpen = false;
}

// Covers three cases: opening (no old index), closing (no new index) and changing page. At least
// one index must be a real tab, because page is taken from it.
Routine SettingBaseMenu::SwitchContents(int lastIndex, int newIndex) {
    isTransitioning = true;
    versionNmbr->UnfadeVersioNumber();

    const bool closing = newIndex == kNoTab;
    const Ref<UIGroup> page = contents.at(closing ? lastIndex : newIndex);
    if (lastIndex == kNoTab) {
        SlideIn(page, kClosedPageY);
    } else if (closing) {
        SlideOut(page, kClosedPageY);
    } else {
        // Pages move in the direction of the tabs. From tab 1 to tab 3 the old page leaves towards
        // 300 and the new one comes from -300; going back, both signs flip.
        const float travel = newIndex > lastIndex ? kPageTravel : -kPageTravel;
        // Done before the first wait, so the page on its way out cannot be pressed.
        SetTakesInput(contents.at(lastIndex), false);
        SlideOut(contents.at(lastIndex), travel);
        co_await Seconds(kPageGapSeconds);
        SlideIn(page, -travel);
    }
    co_await Seconds(closing ? kPageOutSeconds : kPageSeconds);

    // An arriving page takes input only once its slide is over; a closing one has it switched off
    // here.
    SetTakesInput(page, !closing);
    isTransitioning = false;
    for (const auto& tab : topButtons) {
        if (tab != currentMenuItem) WakeTab(*tab);
    }
}

Routine SettingBaseMenu::ChangeIcon(Ref<Sprite> newIcon, float scale) {
    Tweens::Scale(settings->Owner(), Vec3(0), kIconSeconds).SetEase(Ease::OutCirc);
    co_await Seconds(kIconSeconds);
    // The sprite is swapped while the button is scaled to zero, so the change itself is not seen.
    settings->GetComponent<UIImage>()->sprite = newIcon;
    Tweens::Scale(settings->Owner(), Vec3(scale), kIconSeconds).SetEase(Ease::OutCirc);
    settings->GetComponent<UIButton>()->interactable = true;
}

}  // namespace Brackwood
