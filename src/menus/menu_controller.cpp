/*
 * Runs a menu as a small state machine over `isOpen`, `activePanel` and `activePopup`. OnCreate
 * indexes the panels by id and hands each one this controller; after that, buttons and scene
 * events come in through ShowPanel, OpenPopup and ToggleMenu. Opening blocks the room and fades
 * the root in, and closing undoes this in turn: popup, panel, nav buttons, room, fade. Popups
 * report back through two events, which drive the blocker behind them. ResetGame leaves the menu
 * altogether by loading the main menu scene.
 */
#include "menus/menu_controller.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/input/interaction_manager.h"
#include "menus/info_panels.h"
#include "menus/layers.h"
#include "menus/menu_nav_button.h"
#include "menus/popup_panel.h"
#include "menus/settings_menu_panel.h"
#include "menus/start/start_screen_manager.h"
#include "state/bkwd_scenes.h"
#include "state/item_definition_registry.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

constexpr float kFadeSeconds = 0.2f;

// A scene without an interaction manager has no room to block, so the call is dropped there.
void BlockRoom(bool blocked) {
    if (InteractionManager::instance) InteractionManager::instance->SetUIBlockReason(E_UIBlockReason::Menu, blocked);
}

void SetInteractionMode(E_InteractionMode mode, bool overrideMode) {
    if (InteractionManager::instance) InteractionManager::instance->SetInteractionMode(mode, overrideMode);
}

}  // namespace

void MenuController::PanelEntry::Describe(Type<PanelEntry>& type) {
    using Self = PanelEntry;
    type.Field("id", &Self::id).Field("panel", &Self::panel).Field("navButton", &Self::navButton);
}

void MenuController::Describe(Type<MenuController>& type) {
    using Self = MenuController;
    type.Field("menuRoot", &Self::menuRoot)
        .Field("startOpen", &Self::startOpen)
        .Field("initialPanelId", &Self::initialPanelId)
        .Field("panels", &Self::panels)
        .Field("desktopSettingsPanel", &Self::desktopSettingsPanel)
        .Field("mobileSettingsPanel", &Self::mobileSettingsPanel)
        .Field("desktopAboutPanel", &Self::desktopAboutPanel)
        .Field("mobileAboutPanel", &Self::mobileAboutPanel)
        .Field("desktopHintsPanel", &Self::desktopHintsPanel)
        .Field("mobileHintsPanel", &Self::mobileHintsPanel)
        .Field("tabletMinInches", &Self::tabletMinInches)
        .Field("popupBlocker", &Self::popupBlocker)
        .Bindable("onMenuOpened", &Self::onMenuOpened)
        .Bindable("onMenuClosed", &Self::onMenuClosed)
        .Bindable("onPanelChanged", &Self::onPanelChanged)
        .Operation("ToggleMenu", &Self::ToggleMenu)
        .Operation("OpenMenu", &Self::OpenMenu)
        .Operation("CloseMenu", &Self::CloseMenu)
        .Operation("ShowPanel", &Self::ShowPanel)
        .Operation("OpenPopup", &Self::OpenPopup)
        .Operation("ShowPopupBlockerImmediate", &Self::ShowPopupBlockerImmediate)
        .Operation("ResetGame", &Self::ResetGame)
        .Operation("QuitApplication", &Self::QuitApplication);
}

void MenuController::OnCreate() {
    if (!menuRoot) menuRoot = Owner();
    rootCanvasGroup = GroupOf(*menuRoot);
    if (popupBlocker) popupBlockerCanvasGroup = GroupOf(*popupBlocker);

    BuildLookup();
    // Phone twins need not be listed in `panels`, so BuildLookup may not have given them their
    // controller.
    for (const Twins& twins : PlatformPanels()) {
        if (twins.desktop) twins.desktop->SetController(this);
        if (twins.phone) twins.phone->SetController(this);
    }
    HidePopupBlocker();

    isOpen = startOpen;
    // The starting state is set without a fade, and neither onMenuOpened nor onMenuClosed is
    // raised for it.
    SetLayer(rootCanvasGroup, isOpen ? 1 : 0, isOpen);
    menuRoot->SetActive(isOpen);
    BlockRoom(isOpen);
}

void MenuController::OnUpdate() {
    if (Input::KeyPressed(Key::Escape)) ToggleMenu();
}

// The interaction manager is shared, and the menu's block on it could otherwise outlast the menu.
void MenuController::OnDestroy() {
    BlockRoom(false);
}

void MenuController::BuildLookup() {
    panelById.clear();
    for (PanelEntry& entry : panels) {
        if (!entry.panel) continue;
        entry.panel->SetController(this);
        // Written back into `panels`, not just into the copy in the map, because
        // ShowFirstAvailablePanel and SelectNavButtons read the id from there.
        if (IsBlank(entry.id)) entry.id = entry.panel->Name();
        // emplace keeps the entry already stored. A later one with the same id is skipped before
        // its nav button is initialised, so that button is not given a controller here.
        if (!panelById.emplace(entry.id, entry).second) {
            Log::Warning("Duplicate panel id '{}' on {}. Only the first will be used.", entry.id, Name());
            continue;
        }
        if (entry.navButton) entry.navButton->Initialize(this, entry.id);
    }
}

void MenuController::ToggleMenu() {
    if (isOpen) return CloseMenu();
    OpenMenu();
}

void MenuController::OpenMenu() {
    if (isOpen) return;
    // Set before any panel is shown: ShowPanel calls OpenMenu again, and the two would call each
    // other without end if the menu still counted as closed.
    isOpen = true;
    BlockRoom(true);
    SetInteractionMode(E_InteractionMode::NotInteracting, /*overrideMode=*/false);

    // A closing fade may still be under way, and its completion would deactivate the root that is
    // being opened.
    menuFadeTween.Kill();
    menuRoot->SetActive(true);
    SetLayer(rootCanvasGroup, 0, true);
    if (IsBlank(initialPanelId)) {
        ShowFirstAvailablePanel();
    } else {
        ShowPanel(initialPanelId);
    }
    menuFadeTween = Tweens::Fade(rootCanvasGroup, 1, kFadeSeconds).OnComplete(this, [this] { onMenuOpened.Raise(); });
}

void MenuController::CloseMenu() {
    if (!isOpen) return;
    menuFadeTween.Kill();
    // The popup goes first, while the menu still counts as open, and its blocker starts fading
    // with it.
    CloseActivePopup();
    // Clearing `activePanel` matters for the next opening: ShowPanel would otherwise take the same
    // panel for the one on show and merely refresh it.
    if (activePanel) std::exchange(activePanel, {})->Hide();
    SelectNavButtons({});

    isOpen = false;
    BlockRoom(false);
    SetInteractionMode(E_InteractionMode::Interacting, /*overrideMode=*/true);

    // The room is already free, so the fading menu must stop catching presses meant for it.
    SetTakesInput(rootCanvasGroup, false);
    // The root stays active until the fade ends, since deactivating it at once would cut the fade
    // off from view.
    menuFadeTween = Tweens::Fade(rootCanvasGroup, 0, kFadeSeconds).OnComplete(this, [this] {
        menuRoot->SetActive(false);
        onMenuClosed.Raise();
    });
}

// Prefers the panel whose nav button is on, then the first entry that has a panel.
// SelectNavButtons turns the buttons off on closing, so a reopened menu normally falls to the
// second search. With no panels at all, the menu opens without a page.
void MenuController::ShowFirstAvailablePanel() {
    auto first = std::ranges::find_if(
        panels, [](const PanelEntry& entry) { return entry.panel && entry.navButton && entry.navButton->IsOn(); });
    if (first == panels.end()) {
        first = std::ranges::find_if(panels, [](const PanelEntry& entry) { return static_cast<bool>(entry.panel); });
    }
    if (first != panels.end()) ShowPanel(first->id);
}

void MenuController::ShowPanel(const std::string& panelId) {
    if (IsBlank(panelId)) return;
    const auto entry = panelById.find(panelId);
    if (entry == panelById.end() || !entry->second.panel) {
        return Log::Warning("No panel registered for id '{}' on {}.", panelId, Name());
    }
    // On a closed menu this first shows the initial panel, which is then replaced below. With "a"
    // as the initial panel, ShowPanel("b") raises onPanelChanged for "a" and then for "b".
    OpenMenu();

    const Ref<MenuPanel> panel = PanelForThisDevice(entry->second.panel);
    // Asking for the panel on show refreshes its content without a new slide or event.
    if (panel == activePanel) return panel->Refresh();
    // Hidden at once, not faded, so that two pages do not overlap.
    if (activePanel) activePanel->HideImmediate();
    activePanel = panel;
    panel->Show();
    // Buttons and listeners get the registered id even when a phone twin is on show, so they need
    // not know about twins.
    SelectNavButtons(panelId);
    onPanelChanged.Raise(panelId);
}

std::vector<MenuController::Twins> MenuController::PlatformPanels() const {
    return {{desktopSettingsPanel, mobileSettingsPanel},
            {desktopAboutPanel, mobileAboutPanel},
            {desktopHintsPanel, mobileHintsPanel}};
}

// Desktops and tablets keep the registered panel. On a phone, a panel listed as the desktop half
// of a pair gives way to its twin; one without a twin is used as it is.
Ref<MenuPanel> MenuController::PanelForThisDevice(const Ref<MenuPanel>& panel) const {
    if (!Device::IsHandheld() || Device::IsTablet(tabletMinInches)) return panel;
    for (const Twins& twins : PlatformPanels()) {
        if (twins.desktop == panel && twins.phone) return twins.phone;
    }
    return panel;
}

void MenuController::SelectNavButtons(const std::string& panelId) {
    for (const PanelEntry& entry : panels) {
        if (entry.navButton) entry.navButton->SetSelected(!panelId.empty() && entry.id == panelId);
    }
}

void MenuController::OpenPopup(Ref<PopupPanel> popup) {
    if (!popup) return;
    OpenMenu();
    // Opening the popup that is already active must not close and restart it.
    if (popup == activePopup) return;
    CloseActivePopup();

    activePopup = popup;
    // Comes after CloseActivePopup, which may have begun to fade the blocker for the previous
    // popup; this stops that fade and shows it in full.
    ShowPopupBlockerImmediate();
    // Both listeners are in place before Open, so nothing the popup raises from then on is missed.
    popup->ClosingStarted.Add(this, &MenuController::HandleActivePopupClosingStarted);
    popup->Closed.Add(this, &MenuController::HandleActivePopupClosed);
    popup->Open();
}

void MenuController::CloseActivePopup() {
    if (!activePopup) return;
    // HandleActivePopupClosed empties `activePopup`, so a reference of its own is needed for the
    // calls after it.
    const Ref<PopupPanel> popup = activePopup;
    // Unhooked before Close: a late Closed event from this popup would otherwise clear whichever
    // popup had become active since. As ClosingStarted no longer arrives either, the blocker's
    // fade is started here by hand.
    HandleActivePopupClosed();
    FadeOutPopupBlocker(popup->CloseFadeDuration());
    popup->Close(PopupResult::Closed);
}

void MenuController::HandleActivePopupClosingStarted(float duration) {
    FadeOutPopupBlocker(duration);
}

// Serves both as the handler of Closed and as a direct call from CloseActivePopup. It needs an
// active popup, which both routes have.
void MenuController::HandleActivePopupClosed() {
    activePopup->ClosingStarted.Remove(this, &MenuController::HandleActivePopupClosingStarted);
    activePopup->Closed.Remove(this, &MenuController::HandleActivePopupClosed);
    activePopup = {};
}

void MenuController::ShowPopupBlockerImmediate() {
    if (!popupBlocker) return;
    popupBlockerFadeTween.Kill();
    popupBlocker->SetActive(true);
    popupBlockerCanvasGroup->alpha = 1;
}

void MenuController::FadeOutPopupBlocker(float duration) {
    if (!popupBlocker) return;
    popupBlockerFadeTween.Kill();
    // With no time to fade, the blocker is hidden at once and no tween is made.
    if (duration <= 0) return HidePopupBlocker();
    popupBlockerFadeTween =
        Tweens::Fade(popupBlockerCanvasGroup, 0, duration).OnComplete(this, &MenuController::HidePopupBlocker);
}

void MenuController::HidePopupBlocker() {
    if (!popupBlocker) return;
    popupBlockerCanvasGroup->alpha = 0;
    popupBlocker->SetActive(false);
}

void MenuController::ResetGame() {
    Serializer::DeleteSingleSlotSave();
    // A start screen in this scene has to learn that the save is gone.
    if (const auto startScreen = World::FindFirst<StartScreenManager>()) startScreen->RefreshStartButtonState();

    const int buildIndex = BkwdScenes::IndexOf(GameScene::MainMenu);
    // By this point the save is already deleted; only the change of scene is given up.
    if (buildIndex < 0) return Log::Error("[MenuController] Could not find MainMenu scene in build settings.");

    // The old game runs on behind the fade, and any save of it would undo the reset.
    Serializer::HoldSavesUntilNextScene();
    if (TitleFrameUIManager::instance) {
        return TitleFrameUIManager::instance->LoadSceneWithFadeOnly(Scenes::NameAt(buildIndex), false);
    }
    // Without a title frame to fade through, the item definitions are put back here and the scene
    // is loaded directly.
    ItemDefinitionResetService::ResetAllToDefault(
        fmt::format("{}.{}:buildIndex={}:fallback", "MenuController", "ResetGame", buildIndex));
    Scenes::Load(buildIndex);
}

void MenuController::QuitApplication() {
    Application::Quit();
}

}  // namespace Brackwood
