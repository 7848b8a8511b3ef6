#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class UIToggle;
class UIToggleGroup;

/// The testers' panel that switches the language for this run, and leaves the player's setting alone.
class LanguagePanel : public Component {
public:
    static void Describe(Type<LanguagePanel>& type);

    Ref<SceneObject> content;
    Ref<UIToggleGroup> toggleGroup;
    Ref<UIToggle> languageToggleTemplate;
    bool skipDisabled = true;

private:
    void OnEnable() override;

    static void SetLanguage(const std::string& name);
};

}  // namespace Brackwood
