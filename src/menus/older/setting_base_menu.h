#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

class Sprite;
class TextLabel;
class UIButton;
class UICanvas;
class UIGroup;
class UIImage;
class UIRect;
class VersionText;

/// The panel of the older menus: tabs with a page each, popups over them, and the display options.
class SettingBaseMenu : public Component {
public:
    static void Describe(Type<SettingBaseMenu>& type);
    std::string FindFault() const override;

    void ActivateMenu(int menuIndex);
    void DeactivateMenu();
    void OpenMenu1() { OpenTab(0); }
    void OpenMenu2() { OpenTab(1); }
    void OpenMenu3() { OpenTab(2); }
    void OpenMenu4() { OpenTab(kAboutTab); }
    void FadeOutSettingBtn();

    // Popups, in setting_base_menu_popups.cpp.
    void ShowPopup(Ref<UIGroup> popup, bool completeFadeButtons);
    void OpenMenu5() { ShowPopup(SureQuitPopup, false); }
    void ShowResetPopup() { ShowPopup(SureResetPopup, false); }
    void ShowNewGameProgressLostPopup() { ShowPopup(LoseProgressPopup, true); }
    void ShowHelpPopup() { ShowPopup(HelpPopup, true); }
    void OpenLanguagePopup() { ShowPopup(LanguagePopup, false); }
    void OpenCreditPopup();
    void ClosePopup();
    /// Also closes a popup that was shown without the panel.
    void ClosePopupToMain();

    // Options, in setting_base_menu_options.cpp.
    void ToggleFullScreen();
    void ToggleQuality();
    void DeleteData();

    /// True on opening, false on closing.
    Event<bool> onSettingsOpened;

    /// The tabs. Each has an image, a button and a `ButtonImageBehaviour`.
    std::vector<Ref<UIRect>> topButtons;
    /// The page of each tab.
    std::vector<Ref<UIGroup>> contents;
    /// The gear, with an image and a button.
    Ref<UIRect> settings;
    Ref<Sprite> gearIcon;
    Ref<Sprite> crossIcon;
    Ref<SceneObject> exitButton;
    /// The group on its object fades with the panel.
    Ref<UICanvas> otherRaycaster;
    Ref<UIGroup> settingsCanvasGroup;
    std::vector<Ref<UICanvas>> menuCanvases;
    /// Hides a story scene while the panel is open.
    Ref<UIImage> TreeBG;
    Ref<VersionText> versionNmbr;

    /// The backdrop under every popup.
    Ref<UIGroup> BasePopup;
    Ref<UIGroup> SureQuitPopup;
    Ref<UIGroup> SureResetPopup;
    Ref<UIGroup> LanguagePopup;
    Ref<UIGroup> CreditsPopup;
    Ref<UIGroup> LoseProgressPopup;
    Ref<UIGroup> HelpPopup;
    Ref<UIRect> creditHolder;

    Ref<TextLabel> fullscreenText;
    Ref<TextLabel> qualityText;
    LocalisedString onText;
    LocalisedString offText;
    LocalisedString lowText;
    LocalisedString highText;
    /// Rows of options. Handhelds lose the first, and the rest move up.
    std::vector<Ref<UIRect>> handheldMenuButtons;

    Ref<UIRect> currentMenuItem;
    Ref<UIGroup> currentPopup;
    bool settingsOpen = false;
    bool isTransitioning = false;
    bool isMovingCredits = false;
    bool isFullscreen = false;
    bool isHighQuality = false;

    // These have no effect.
    Ref<UIRect> currentButton;
    Ref<UICanvas> treeRaycaster;
    Ref<UICanvas> evenOtherRaycaster;
    Ref<UICanvas> introductionRaycaster;
    Ref<Sprite> borderSprite;
    Ref<Sprite> fillSprite;
    Ref<TextLabel> languageText;
    std::vector<Ref<UIButton>> languageButtons;
    std::vector<std::string> languages;
    Vec2 startScale{0};
    Ref<SceneObject> qualityOption;
    Ref<SceneObject> resetOption;

private:
    static constexpr int kNoTab = -1;
    static constexpr int kAboutTab = 3;
    static constexpr float kTabSeconds = 0.2f;
    static constexpr float kIdleTabAlpha = 0.6f;
    static constexpr float kPanelSeconds = 0.5f;

    void OnStart() override;
    void OnUpdate() override;

    int SelectedTab() const;
    void OpenTab(int index);
    void SelectTab(int index);
    void EnableCanvases() const;
    void FlashBackground(Color goal) const;
    Routine AnimateAcitvation();
    Routine AnimateDeacitvation();
    Routine SwitchContents(int lastIndex, int newIndex);
    Routine ChangeIcon(Ref<Sprite> newIcon, float scale);

    void ShowCornerButtons(bool shown) const;
    void FadeOutPopup(float seconds);
    void PopUpDone();

    void CheckIfHandheld();
    void ApplyScreenMode();
    void SetQuality();
    void ApplyQuality(bool high);

    RoutineHandle switching;
};

}  // namespace Brackwood
