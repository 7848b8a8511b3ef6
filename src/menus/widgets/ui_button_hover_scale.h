#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace Brackwood {

class UIRect;

/// Grows a button under the pointer, and may squeeze it on a press.
class UIButtonHoverScale : public Component, public HoverListener, public PressListener {
public:
    static void Describe(Type<UIButtonHoverScale>& type);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Its own rectangle, unless set.
    Ref<UIRect> target;
    float hoverScale = 1.2f;
    float tweenDuration = 0.15f;
    Ease tweenEase = Ease::OutQuad;
    /// Switches the squeeze on.
    bool scaleToOriginalOnClick = false;
    float pressedScale = 0.95f;
    float clickTweenDuration = 0.15f;
    Ease clickTweenEase = Ease::OutQuad;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ScaleTo(float factor, float seconds, Ease ease);

    Vec3 originalScale{1};
    Tween activeTween;
};

}  // namespace Brackwood
