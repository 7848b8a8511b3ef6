/*
 * Builds one toggle row per language each time the panel is enabled, marks the current one, and
 * switches language when a row is turned on.
 */
#include "devtools/language_panel.h"

#include "devtools/panel_widgets.h"
#include "engine/core/strings.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/type.h"

namespace Brackwood {

void LanguagePanel::Describe(Type<LanguagePanel>& type) {
    using Self = LanguagePanel;
    type.Field("content", &Self::content)
        .Field("toggleGroup", &Self::toggleGroup)
        .Field("languageToggleTemplate", &Self::languageToggleTemplate)
        .Field("skipDisabled", &Self::skipDisabled);
}

void LanguagePanel::OnEnable() {
    // All three are needed for a usable row, so nothing is cleared or built if one is missing.
    if (!content || !languageToggleTemplate || !toggleGroup) return;
    Widgets::ClearRows(content);
    for (const std::string& name : Localisation::Languages(skipDisabled)) {
        const auto row = Widgets::AddRow(languageToggleTemplate, content, name);
        row->group = toggleGroup;
        row->SetIsOnWithoutNotify(EqualsIgnoringCase(name, Localisation::CurrentLanguage()));
        // The name is captured by copy because the handler outlives the loop variable it refers
        // to.
        row->onValueChanged.Add(this, [name](bool on) {
            // The row being switched off reports too, and is ignored.
            if (on) SetLanguage(name);
        });
    }
}

void LanguagePanel::SetLanguage(const std::string& name) {
    if (IsBlank(name)) return;
    if (!Localisation::HasLanguage(name)) {
        return Log::Warning("[LanguagePanel] Language '{}' is not available in Lingo.", name);
    }
    Localisation::SetLanguage(name);
    Log::Info("[LanguagePanel] Language set to '{}'.", name);
}

}  // namespace Brackwood
