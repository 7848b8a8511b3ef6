/*
 * Declares a toggle that works as a tab: it asks its controller for a page and shows by colour
 * whether it is chosen or under the pointer.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace Brackwood {

class MenuController;
class UIGraphic;
class UIToggle;

/// The toggle that shows one page of the menu.
class MenuNavButton : public Component, public HoverListener {
public:
    static void Describe(Type<MenuNavButton>& type);

    // Until this is called, switching the toggle on shows no page.
    void Initialize(Ref<MenuController> owningController, const std::string& owningPanelId);
    bool IsOn() const { return isOn; }
    void SetSelected(bool selected);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Those on its object, unless set.
    Ref<UIToggle> toggle;
    Ref<UIGraphic> targetGraphic;
    // With all three left white, the graphic has the same tint in every state.
    Color normalColor = kWhite;
    Color selectedColor = kWhite;
    Color hoverColor = kWhite;
    float hoverFadeDuration = 0.1f;

private:
    void OnCreate() override;
    void HandleToggled(bool on);
    void FadeUnlessOn(Color color);

    // Also a described field, so a value set there is the starting state that OnCreate applies.
    bool isOn = false;
    Ref<MenuController> controller;
    std::string panelId;
    Tween colorTween;
};

}  // namespace Brackwood
