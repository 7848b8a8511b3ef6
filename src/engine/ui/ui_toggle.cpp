/*
 * Turns a toggle on or off, by click or by call. A click goes through OnPointerClick to SetIsOn,
 * and both setters end in Switch, which stores the value, turns off the rest of the group and
 * raises the event.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/core/world.h"
#include "engine/scene/type.h"

namespace Brackwood {

void UIToggle::Describe(Type<UIToggle>& type) {
    using Self = UIToggle;
    type.Base<UIControl>()
        .Field("isOn", &Self::isOn)
        .Field("checkmark", &Self::checkmark)
        .Field("group", &Self::group)
        .Bindable("onValueChanged", &Self::onValueChanged)
        .Operation("SetIsOn", &Self::SetIsOn);
}

void UIToggle::SetIsOn(bool on) {
    Switch(on, true);
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
    Switch(on, false);
}

// An unchanged value returns early and raises nothing. The others of the group go off first, so
// listeners hear their false before this toggle's true. The inner calls pass false and so search
// no further.
void UIToggle::Switch(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    if (on && group) {
        for (const Ref<UIToggle>& other : World::FindAll<UIToggle>(Include::Inactive)) {
            if (other && other != this && other->group == group) other->Switch(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

void UIToggle::OnPointerClick(const PointerEvent&) {
    // Unless allowSwitchOff is set, a click can't turn off the toggle that is on, which would
    // leave its group with none.
    const bool heldOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !heldOn) SetIsOn(!isOn);
}

void UIToggle::Refresh() {
    UIControl::Refresh();
    if (checkmark) checkmark->SetDrawnAlpha(isOn ? 1 : 0);
}

void UIToggleGroup::Describe(Type<UIToggleGroup>& type) {
    type.Field("allowSwitchOff", &UIToggleGroup::allowSwitchOff);
}

}  // namespace Brackwood
