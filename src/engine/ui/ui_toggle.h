#pragma once

#include "engine/ui/ui_control.h"

namespace Brackwood {

class UIToggleGroup;

/// A switch that a click turns on and off.
class UIToggle : public UIControl {
public:
    static void Describe(Type<UIToggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    /// Silent for the others of its group as well.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Refresh() override;

    /// Shown while the toggle is on.
    Ref<UIGraphic> checkmark;
    Ref<UIToggleGroup> group;
    Event<bool> onValueChanged;

private:
    void Switch(bool on, bool notify);

    bool isOn = false;
};

/// Of the toggles that name it, at most one is on.
class UIToggleGroup : public Component {
public:
    static void Describe(Type<UIToggleGroup>& type);

    /// Whether a click on the toggle that is on turns it off.
    bool allowSwitchOff = false;
};

}  // namespace Brackwood
