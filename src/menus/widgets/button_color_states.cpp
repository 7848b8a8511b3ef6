/*
 * Drives a button's colours from two inputs, selection and the pointer. Selection changes the main
 * graphic at once and hover fades it, with selection taking precedence. The highlight variant lets
 * the base class do this first, then sets content colours and the background sprite from
 * IsHighlighted. It records the pointer itself, since the base keeps no such state.
 */
#include "menus/widgets/button_color_states.h"

#include "engine/render/sprite.h"
#include "engine/scene/type.h"

namespace Brackwood::UI::Common {

void UIButtonColorState::Describe(Type<UIButtonColorState>& type) {
    using Self = UIButtonColorState;
    type.Field("targetGraphic", &Self::targetGraphic)
        .Field("normalColor", &Self::normalColor)
        .Field("hoverColor", &Self::hoverColor)
        .Field("selectedColor", &Self::selectedColor)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("isSelected", &Self::isSelected)
        .Operation("SetSelected", &Self::SetSelected);
}

void UIButtonColorState::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<UIGraphic>();
    SetColor(normalColor);
}

void UIButtonColorState::SetSelected(bool selected) {
    isSelected = selected;
    SetColor(selected ? selectedColor : normalColor);
}

void UIButtonColorState::OnPointerEnter(const PointerEvent&) {
    FadeUnlessSelected(hoverColor);
}

void UIButtonColorState::OnPointerExit(const PointerEvent&) {
    FadeUnlessSelected(normalColor);
}

void UIButtonColorState::SetColor(Color color) {
    // A fade still running would overwrite the new colour on its next step.
    colorTween.Kill();
    if (targetGraphic) targetGraphic->color = color;
}

void UIButtonColorState::FadeUnlessSelected(Color color) {
    // A selected button keeps its colour while the pointer comes and goes.
    if (isSelected || !targetGraphic) return;
    colorTween.Kill();
    colorTween = Tweens::Tint(targetGraphic, color, fadeDuration);
}

void UIButtonHighlightVisualState::Describe(Type<UIButtonHighlightVisualState>& type) {
    using Self = UIButtonHighlightVisualState;
    type.Base<UIButtonColorState>()
        .Field("highlightContentGraphics", &Self::highlightContentGraphics)
        .Field("highlightedContentColor", &Self::highlightedContentColor)
        .Field("unhighlightedContentColor", &Self::unhighlightedContentColor)
        .Field("buttonBackgroundImage", &Self::buttonBackgroundImage)
        .Field("highlightedButtonSprite", &Self::highlightedButtonSprite)
        .Field("unhighlightedButtonSprite", &Self::unhighlightedButtonSprite);
}

void UIButtonHighlightVisualState::OnCreate() {
    // Comes first because it finds the target graphic and gives it its starting colour.
    UIButtonColorState::OnCreate();
    ApplyHighlightVisuals();
}

void UIButtonHighlightVisualState::OnDisable() {
    // A button that is hidden under the pointer never hears it leave, and would still be lit when it comes back.
    isPointerOver = false;
    // Sets the same selection again for its side effects: with the pointer flag cleared, it ends
    // any fade and puts the normal or selected colour and the matching visuals in place at once.
    SetSelected(IsSelected());
}

void UIButtonHighlightVisualState::SetSelected(bool selected) {
    UIButtonColorState::SetSelected(selected);
    // The base has just set the normal colour, which would be wrong for a button deselected while
    // the pointer is still on it.
    if (!selected && isPointerOver) SetColor(hoverColor);
    ApplyHighlightVisuals();
}

void UIButtonHighlightVisualState::OnPointerEnter(const PointerEvent& event) {
    // Set before the visuals are applied, as IsHighlighted reads it.
    isPointerOver = true;
    UIButtonColorState::OnPointerEnter(event);
    ApplyHighlightVisuals();
}

void UIButtonHighlightVisualState::OnPointerExit(const PointerEvent& event) {
    isPointerOver = false;
    UIButtonColorState::OnPointerExit(event);
    ApplyHighlightVisuals();
}

// Safe to repeat, as it works from the current state alone. If the pointer leaves a selected
// button, IsHighlighted stays true and nothing changes.
void UIButtonHighlightVisualState::ApplyHighlightVisuals() {
    for (const Ref<UIGraphic>& graphic : highlightContentGraphics) {
        if (graphic) graphic->color = IsHighlighted() ? highlightedContentColor : unhighlightedContentColor;
    }
    const Ref<Sprite>& sprite = IsHighlighted() ? highlightedButtonSprite : unhighlightedButtonSprite;
    // A missing sprite leaves the current background in place.
    if (buttonBackgroundImage && sprite) buttonBackgroundImage->sprite = sprite;
}

}  // namespace Brackwood::UI::Common
