/*
 * Keeps a toggle, its colour and the menu's current page in step. A player's press goes through
 * HandleToggled to the controller's ShowPanel, which answers by calling SetSelected on the menu's
 * buttons. Hovering tints a button only while it is not selected.
 */
#include "menus/menu_nav_button.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_toggle.h"
#include "menus/menu_controller.h"

namespace Brackwood {

void MenuNavButton::Describe(Type<MenuNavButton>& type) {
    using Self = MenuNavButton;
    type.Field("toggle", &Self::toggle)
        .Field("isOn", &Self::isOn)
        .Field("targetGraphic", &Self::targetGraphic)
        .Field("normalColor", &Self::normalColor)
        .Field("selectedColor", &Self::selectedColor)
        .Field("hoverColor", &Self::hoverColor)
        .Field("hoverFadeDuration", &Self::hoverFadeDuration)
        .Operation("SetSelected", &Self::SetSelected);
}

void MenuNavButton::OnCreate() {
    if (!toggle) toggle = GetComponent<UIToggle>();
    if (!targetGraphic) targetGraphic = GetComponent<UIGraphic>();
    if (toggle) toggle->onValueChanged.Add(this, &MenuNavButton::HandleToggled);
    SetSelected(isOn);
}

void MenuNavButton::Initialize(Ref<MenuController> owningController, const std::string& owningPanelId) {
    controller = std::move(owningController);
    panelId = owningPanelId;
}

void MenuNavButton::SetSelected(bool selected) {
    // Set without notifying, since a notification would run HandleToggled and ask the controller
    // for the page again.
    if (toggle) toggle->SetIsOnWithoutNotify(selected);
    isOn = selected;
    // A hover tint under way would paint over the colour set next.
    colorTween.Kill();
    if (targetGraphic) targetGraphic->color = selected ? selectedColor : normalColor;
}

// Switching off is ignored: the page changes when another button is switched on.
void MenuNavButton::HandleToggled(bool on) {
    if (on && controller) controller->ShowPanel(panelId);
}

void MenuNavButton::OnPointerEnter(const PointerEvent&) {
    FadeUnlessOn(hoverColor);
}

void MenuNavButton::OnPointerExit(const PointerEvent&) {
    FadeUnlessOn(normalColor);
}

void MenuNavButton::FadeUnlessOn(Color color) {
    // A selected button keeps its colour while the pointer comes and goes.
    if (isOn || !targetGraphic) return;
    colorTween.Kill();
    colorTween = Tweens::Tint(targetGraphic, color, hoverFadeDuration);
}

}  // namespace Brackwood
