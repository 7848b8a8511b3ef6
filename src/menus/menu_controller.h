#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class AboutMenuPanel;
class HintsMenuPanel;
class MenuNavButton;
class MenuPanel;
class PopupPanel;
class SettingsMenuPanel;
class UIGroup;

/// A scene's menu: one page and at most one popup at a time, over a room that takes no presses meanwhile.
class MenuController : public Component {
public:
    struct PanelEntry {
        static void Describe(Type<PanelEntry>& type);

        /// Blank stands for the name of the panel's object.
        std::string id;
        Ref<MenuPanel> panel;
        Ref<MenuNavButton> navButton;
    };

    static void Describe(Type<MenuController>& type);

    bool IsOpen() const { return isOpen; }
    Ref<MenuPanel> ActivePanel() const { return activePanel; }
    Ref<PopupPanel> ActivePopup() const { return activePopup; }

    void ToggleMenu();
    void OpenMenu();
    /// Hands the room back to the player, even in the middle of a cutscene.
    void CloseMenu();
    /// Both open the menu when it is closed.
    void ShowPanel(const std::string& panelId);
    void OpenPopup(Ref<PopupPanel> popup);
    void ShowPopupBlockerImmediate();

    /// Deletes the save and goes to the start screen.
    void ResetGame();
    void QuitApplication();

    /// Raised once the fade is over.
    Event<> onMenuOpened;
    Event<> onMenuClosed;
    Event<std::string> onPanelChanged;

    /// Its own object, unless set. Escape only opens a menu whose root is another object, since the root is hidden.
    Ref<SceneObject> menuRoot;
    bool startOpen = true;
    /// Blank stands for the first available panel.
    std::string initialPanelId;
    std::vector<PanelEntry> panels;
    Ref<SettingsMenuPanel> desktopSettingsPanel;
    Ref<SettingsMenuPanel> mobileSettingsPanel;
    Ref<AboutMenuPanel> desktopAboutPanel;
    Ref<AboutMenuPanel> mobileAboutPanel;
    Ref<HintsMenuPanel> desktopHintsPanel;
    Ref<HintsMenuPanel> mobileHintsPanel;
    float tabletMinInches = 7.4f;
    Ref<SceneObject> popupBlocker;

private:
    struct Twins {
        Ref<MenuPanel> desktop;
        Ref<MenuPanel> phone;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildLookup();
    std::vector<Twins> PlatformPanels() const;
    Ref<MenuPanel> PanelForThisDevice(const Ref<MenuPanel>& panel) const;
    void ShowFirstAvailablePanel();
    void SelectNavButtons(const std::string& panelId);

    void CloseActivePopup();
    void HandleActivePopupClosingStarted(float duration);
    void HandleActivePopupClosed();
    void FadeOutPopupBlocker(float duration);
    void HidePopupBlocker();

    std::map<std::string, PanelEntry> panelById;
    Ref<MenuPanel> activePanel;
    Ref<PopupPanel> activePopup;
    bool isOpen = false;
    Ref<UIGroup> rootCanvasGroup;
    Ref<UIGroup> popupBlockerCanvasGroup;
    Tween menuFadeTween;
    Tween popupBlockerFadeTween;
};

}  // namespace Brackwood
