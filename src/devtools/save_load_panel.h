#pragma once

#include "engine/core/component.h"
#include "state/serializer.h"

namespace Brackwood {

class TextLabel;
class UIButton;
class UIToggle;

/// The testers' panel for when the game saves, and for continuing from the save. What it sets lasts for the run.
class SaveLoadPanel : public Component {
public:
    static void Describe(Type<SaveLoadPanel>& type);

    Ref<UIToggle> autoSave5sToggle;
    Ref<UIToggle> autoSave20sToggle;
    Ref<UIToggle> autoSave60sToggle;
    Ref<UIToggle> autoSaveEnabledToggle;
    Ref<UIToggle> saveOnQuitToggle;
    Ref<UIToggle> saveOnFocusLostToggle;
    Ref<UIToggle> debugHotkeysEnabledToggle;
    Ref<UIToggle> showLogsToggle;
    Ref<TextLabel> autoSaveCountdownLabel;
    Ref<TextLabel> quickSaveKeyLabel;
    Ref<TextLabel> quickLoadKeyLabel;
    Ref<UIButton> continueButton;
    /// The parent of the interval toggles, unless set.
    Ref<SceneObject> autoSaveIntervalParent;

private:
    struct Interval {
        Ref<UIToggle> toggle;
        float seconds;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::array<Interval, 3> Intervals() const;
    void WireSetting(const Ref<UIToggle>& toggle, bool Serializer::*setting);
    void ShowKeys() const;
    void Continue();

    /// As it was when the panel was last shown.
    std::optional<Serializer::SavedSceneInfo> saved;
};

}  // namespace Brackwood
