#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer.h"

namespace Brackwood {

class TextLabel;
class UIGraphic;

/// A graphic with a resting look and a highlighted one.
class HighlightedGraphic : public Component {
public:
    static void Describe(Type<HighlightedGraphic>& type);

    Ref<UIGraphic> targetGraphic;
    /// The graphic's own scale, from the start step on.
    Vec3 originalScale{1};
    Color fadeOutColor = kWhite.WithAlpha(0.8f);
    Color highlightColor = kWhite;
    float highlightScale = 1.2f;

protected:
    void TintTo(Color color) const;
    void ScaleTo(Vec3 scale) const;
    void ShowHighlighted() const;
    void ShowPressed() const;
    void ShowResting() const;
};

/// A second graphic that follows a `ButtonImageBehaviour`.
class ButtonMirrorBehaviour : public HighlightedGraphic {
public:
    static void Describe(Type<ButtonMirrorBehaviour>& type);

    ButtonMirrorBehaviour() { originalScale = Vec3(0); }

    void Highlight() const { ShowHighlighted(); }
    void Press() const { ShowPressed(); }
    void Release() const { ScaleTo(originalScale); }
    void Dehighlight() const { ShowResting(); }

private:
    void OnStart() override;
};

/// Lights and enlarges a graphic under the pointer, and can pulse it to draw attention.
class ButtonImageBehaviour : public HighlightedGraphic, public HoverListener, public PressListener {
public:
    static void Describe(Type<ButtonImageBehaviour>& type);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void EnableImageBehaviour();
    void HighLightButton();
    void StopHighLight();

    /// Whether the hover that is found on enabling scales from `originalScale`, or from 1.
    bool useOriginalScale = true;
    bool dontScaleDownOnClick = false;
    /// A press that leaves the button keeps it lit until the release.
    bool dontDehighlightOnRelease = false;
    bool isPressed = false;
    Ref<ButtonMirrorBehaviour> mirrorBehaviour;
    /// The mouse was over it when it was enabled.
    bool pointerOnObj = false;
    bool isHighlighting = false;

private:
    void OnEnable() override;
    void OnStart() override;
    Routine Pulse();

    RoutineHandle highlightRoutine;
};

/// Brightens and enlarges a text under the pointer, and makes it glow while it is pressed.
class ButtonTextBehaviour : public Component, public HoverListener, public PressListener {
public:
    static void Describe(Type<ButtonTextBehaviour>& type);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    Ref<TextLabel> targetGraphic;
    /// The mouse was over it when it was enabled, and has not left since.
    bool pointerOnObj = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowHighlighted() const;
    void ScaleTo(float scale) const;
};

/// A designer's mark with no behaviour.
class RaycastPaddingHelper : public Component {
public:
    static void Describe(Type<RaycastPaddingHelper>&) {}
};

}  // namespace Brackwood
