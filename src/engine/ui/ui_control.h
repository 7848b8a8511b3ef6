#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_graphic.h"

namespace Brackwood {

/// What buttons, toggles, sliders, drop-downs and text fields share: a graphic tinted by the pointer's doings.
class UIControl : public Component, public HoverListener, public PressListener {
public:
    static void Describe(Type<UIControl>& type);

    /// Its own switch, and that of every group above it.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Brings its look up to date. The UI's frame step calls it.
    virtual void Refresh();

    bool interactable = true;
    /// The graphic on its own object, unless set.
    Ref<UIGraphic> targetGraphic;
    /// Off where another component gives the feedback.
    bool tints = true;
    Color normalColor{1, 1, 1, 1};
    Color hoverColor{0.9f, 0.9f, 0.9f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    /// Shown while its own switch is off. A group's switch does not dim it, or every page would flash as it opens.
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
    float fadeDuration = 0.1f;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Color WantedTint() const;

    bool hovered = false;
    bool pressed = false;
    std::optional<Color> shownTint;
};

class UIButton : public UIControl {
public:
    static void Describe(Type<UIButton>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace Brackwood
