/*
 * Turns pointer events into hover and press flags, and those into a tint on the target graphic.
 * The event handlers only set flags; Refresh compares the wanted tint with the one last shown and
 * starts a fade when they differ. UIButton adds a click event that is raised only while the
 * control is interactable.
 */
#include "engine/ui/ui_control.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_canvas.h"

namespace Brackwood {

void UIControl::Describe(Type<UIControl>& type) {
    using Self = UIControl;
    type.Field("interactable", &Self::interactable)
        .Field("targetGraphic", &Self::targetGraphic)
        .Field("tints", &Self::tints)
        .Field("normalColor", &Self::normalColor)
        .Field("hoverColor", &Self::hoverColor)
        .Field("pressedColor", &Self::pressedColor)
        .Field("disabledColor", &Self::disabledColor)
        .Field("fadeDuration", &Self::fadeDuration)
        .Operation("SetInteractable", &Self::SetInteractable);
}

void UIControl::OnCreate() {
    UIRect::Of(*Owner());
    if (!targetGraphic) targetGraphic = GetComponent<UIGraphic>();
}

// The flags are dropped here so that a control enabled again does not start out hovered or
// pressed. Forgetting `shownTint` makes the next Refresh set its tint without a fade.
void UIControl::OnDisable() {
    hovered = pressed = false;
    if (shownTint && targetGraphic) targetGraphic->FadeStateTint(kWhite, 0);
    shownTint.reset();
}

bool UIControl::IsInteractable() const {
    // The walk includes the control's own object. A disabled group is ignored, and one enabled
    // group that is switched off is enough to refuse.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const auto group = object->GetComponent<UIGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void UIControl::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void UIControl::OnPointerExit(const PointerEvent&) {
    hovered = false;
}

void UIControl::OnPointerDown(const PointerEvent&) {
    pressed = true;
}

void UIControl::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

Color UIControl::WantedTint() const {
    if (!interactable) return disabledColor;
    // The pointer flags are tested first, which spares idle controls the walk up the hierarchy.
    // Under a group that is off, the tint stays normal.
    if (!(pressed || hovered) || !IsInteractable()) return normalColor;
    return pressed ? pressedColor : hoverColor;
}

void UIControl::Refresh() {
    if (!tints || !targetGraphic) return;
    const Color wanted = WantedTint();
    // An empty `shownTint` differs from any colour, so the first tint is set with a duration of 0
    // and later ones fade.
    if (shownTint != wanted) targetGraphic->FadeStateTint(wanted, shownTint ? fadeDuration : 0);
    shownTint = wanted;
}

void UIButton::Describe(Type<UIButton>& type) {
    type.Base<UIControl>().Bindable("onClick", &UIButton::onClick);
}

void UIButton::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Brackwood
