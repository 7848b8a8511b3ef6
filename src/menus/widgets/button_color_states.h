/*
 * Declares two layers of button colouring, the second built on the first. Selection is private to
 * the base class, so the subclass reads it through IsSelected and changes it through SetSelected.
 * Each override in the subclass calls the base version as part of its work.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"

namespace Brackwood::UI::Common {

/// Colours a graphic as normal, hovered or selected.
class UIButtonColorState : public Component, public HoverListener {
public:
    static void Describe(Type<UIButtonColorState>& type);

    bool IsSelected() const { return isSelected; }
    virtual void SetSelected(bool selected);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// The one on its object, unless set.
    Ref<UIGraphic> targetGraphic;
    Color normalColor = kWhite;
    Color hoverColor = kWhite;
    Color selectedColor = kWhite;
    // Applies to hover changes; a change of selection is immediate.
    float fadeDuration = 0.1f;

protected:
    void OnCreate() override;
    // Ends a running fade before it sets the colour, so use this rather than writing to the
    // graphic directly.
    void SetColor(Color color);

private:
    void FadeUnlessSelected(Color color);

    bool isSelected = false;
    Tween colorTween;
};

/// Also recolours the button's content and swaps its background, while it is selected or under the pointer.
class UIButtonHighlightVisualState : public UIButtonColorState {
public:
    static void Describe(Type<UIButtonHighlightVisualState>& type);

    // Worked out on demand from both inputs, so there is no stored result to keep up to date.
    bool IsHighlighted() const { return IsSelected() || isPointerOver; }
    void SetSelected(bool selected) override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    std::vector<Ref<UIGraphic>> highlightContentGraphics;
    Color highlightedContentColor = kWhite;
    Color unhighlightedContentColor{0, 0, 0, 1};
    Ref<UIImage> buttonBackgroundImage;
    Ref<Sprite> highlightedButtonSprite;
    Ref<Sprite> unhighlightedButtonSprite;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ApplyHighlightVisuals();

    // Kept apart from selection, so that deselecting under the pointer can fall back to the hover
    // look.
    bool isPointerOver = false;
};

}  // namespace Brackwood::UI::Common
