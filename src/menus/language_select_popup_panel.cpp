/*
 * Lets the player pick a language from a row of toggles and reports the choice through
 * LanguageSelected, without switching the language itself. Setup hands over the present code, and
 * OnOpen then subscribes to the toggles and marks the matching one. Closing and disabling both
 * drop the subscriptions. Each LanguageToggle colours its own label, from its toggle's state and
 * the colour the label had at first.
 */
#include "menus/language_select_popup_panel.h"

#include "engine/localisation/localisation.h"
#include "engine/scene/type.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_toggle.h"

namespace Brackwood {

namespace {

constexpr Color kChosenLabel{0, 0, 0, 1};

}  // namespace

void LanguageToggle::Describe(Type<LanguageToggle>& type) {
    using Self = LanguageToggle;
    type.Field("toggle", &Self::toggle)
        .Field("lingoLanguageName", &Self::lingoLanguageName)
        .Field("label", &Self::label);
}

void LanguageToggle::OnCreate() {
    // The colour is kept before the label is first painted, and only once, or kChosenLabel could
    // be taken for the original.
    if (const auto text = ResolvedLabel(); text && !originalLabelColor) originalLabelColor = text->color;
}

void LanguageToggle::OnEnable() {
    if (Toggle()) Toggle()->onValueChanged.Add(this, &LanguageToggle::RefreshLabel);
    RefreshLabel();
}

void LanguageToggle::OnDisable() {
    if (Toggle()) Toggle()->onValueChanged.Remove(this, &LanguageToggle::RefreshLabel);
}

Ref<UIToggle> LanguageToggle::Toggle() const {
    return toggle ? toggle : GetComponent<UIToggle>();
}

Ref<TextLabel> LanguageToggle::ResolvedLabel() const {
    return label ? label : Owner()->GetComponentInChildren<TextLabel>(Include::Inactive);
}

bool LanguageToggle::IsLanguageAvailable(bool skipDisabledLingoLanguages) const {
    // A toggle without a language name counts as available, so it is not hidden.
    return lingoLanguageName.empty() || Localisation::HasLanguage(lingoLanguageName, skipDisabledLingoLanguages);
}

void LanguageToggle::RefreshLabel() {
    const Ref<TextLabel> text = ResolvedLabel();
    if (!text) return;
    if (!originalLabelColor) originalLabelColor = text->color;
    text->color = Toggle() && Toggle()->IsOn() ? kChosenLabel : *originalLabelColor;
}

void LanguageToggle::SetSelectedWithoutNotify(bool selected) {
    if (Toggle()) Toggle()->SetIsOnWithoutNotify(selected);
    // The silent change raises no onValueChanged, so the label has to be repainted by hand.
    RefreshLabel();
}

void LanguageSelectPopupPanel::Describe(Type<LanguageSelectPopupPanel>& type) {
    using Self = LanguageSelectPopupPanel;
    type.Base<PopupPanel>()
        .Field("languageToggles", &Self::languageToggles)
        .Field("closeButton", &Self::closeButton)
        .Field("hideUnavailableLanguageToggles", &Self::hideUnavailableLanguageToggles);
}

// Has to be called before each opening, since OnOpen reads both values and OnClose clears the
// code.
void LanguageSelectPopupPanel::Setup(const std::string& currentLanguageCode, bool skipDisabledLanguages) {
    currentCode = currentLanguageCode;
    skipDisabledLingoLanguages = skipDisabledLanguages;
}

void LanguageSelectPopupPanel::OnOpen() {
    // Opening twice without a close would otherwise leave two subscriptions, and one click would
    // be reported twice.
    StopListening();
    if (closeButton) closeButton->onClick.Add(this, &LanguageSelectPopupPanel::Cancel);
    Localisation::LanguageChanged().Add(this, &LanguageSelectPopupPanel::RefreshLabels);

    for (const Ref<LanguageToggle>& language : languageToggles) {
        if (!language) continue;
        if (hideUnavailableLanguageToggles) {
            language->Owner()->SetActive(language->IsLanguageAvailable(skipDisabledLingoLanguages));
        }
        ListenTo(*language);
        if (language->Owner()->IsActiveInHierarchy()) {
            // With an empty current code no toggle is marked, not even one whose name is empty
            // too. The silent setter keeps the opening from being reported as a choice.
            language->SetSelectedWithoutNotify(!currentCode.empty() && currentCode == language->LingoLanguageName());
        }
    }
    RefreshLabels();
}

void LanguageSelectPopupPanel::OnClose(PopupResult /*result*/) {
    StopListening();
    currentCode.clear();
}

void LanguageSelectPopupPanel::OnDisable() {
    StopListening();
}

// A toggle that goes off is ignored, so moving from one language to another reports only the new
// one. The name is copied into the listener, which therefore does not need the LanguageToggle
// later.
void LanguageSelectPopupPanel::ListenTo(const LanguageToggle& language) {
    const Ref<UIToggle> toggle = language.Toggle();
    if (!toggle) return;
    toggle->onValueChanged.Add(this, [this, name = language.LingoLanguageName()](bool on) {
        if (!on) return;
        currentCode = name;
        LanguageSelected.Raise(name);
    });
    // Remembers the very toggles that were subscribed to, so StopListening does not depend on
    // languageToggles being unchanged.
    _toggleBindings.push_back(toggle);
}

// Can be called repeatedly, as the list is emptied while it is walked through. Only this panel's
// listeners are removed; those that repaint the labels stay.
void LanguageSelectPopupPanel::StopListening() {
    Localisation::LanguageChanged().RemoveAll(this);
    if (closeButton) closeButton->onClick.RemoveAll(this);
    for (const Ref<UIToggle>& toggle : std::exchange(_toggleBindings, {})) {
        if (toggle) toggle->onValueChanged.RemoveAll(this);
    }
}

void LanguageSelectPopupPanel::RefreshLabels() {
    for (const Ref<LanguageToggle>& language : languageToggles) {
        if (language) language->RefreshLabel();
    }
}

void LanguageSelectPopupPanel::Cancel() {
    // The code chosen so far is not taken back here; the result only tells that the panel was
    // cancelled.
    CloseImmediate(PopupResult::Cancelled);
}

}  // namespace Brackwood
