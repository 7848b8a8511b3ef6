#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/popup_panel.h"

namespace Brackwood {

class TextLabel;
class UIButton;
class UIToggle;

/// One language in the popup. Its label turns black while it is chosen.
class LanguageToggle : public Component {
public:
    static void Describe(Type<LanguageToggle>& type);

    Ref<UIToggle> Toggle() const;
    Ref<TextLabel> ResolvedLabel() const;
    const std::string& LingoLanguageName() const { return lingoLanguageName; }
    /// One that names no language is always available.
    bool IsLanguageAvailable(bool skipDisabledLingoLanguages) const;
    void RefreshLabel();
    void SetSelectedWithoutNotify(bool selected);

    /// The toggle on its object and the first label below it, unless set.
    Ref<UIToggle> toggle;
    Ref<TextLabel> label;
    std::string lingoLanguageName;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Color> originalLabelColor;
};

/// The choice of language. It stays open after a choice, so that the player sees what it did.
class LanguageSelectPopupPanel : public PopupPanel {
public:
    static void Describe(Type<LanguageSelectPopupPanel>& type);

    /// Call before opening, with the name of the language to preselect.
    void Setup(const std::string& currentLanguageCode, bool skipDisabledLanguages);

    Event<std::string> LanguageSelected;

    std::vector<Ref<LanguageToggle>> languageToggles;
    Ref<UIButton> closeButton;
    bool hideUnavailableLanguageToggles = true;

private:
    void OnOpen() override;
    void OnClose(PopupResult result) override;
    void OnDisable() override;

    void ListenTo(const LanguageToggle& language);
    void StopListening();
    void RefreshLabels();
    void Cancel();

    std::vector<Ref<UIToggle>> _toggleBindings;
    std::string currentCode;
    bool skipDisabledLingoLanguages = true;
};

}  // namespace Brackwood
