#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_toggle.h"

namespace Brackwood::UI {

class ButtonHighlightHoverRelay;

/// One bar that slides up and down a menu to the control under the pointer.
class ButtonHighlightHoverTweener : public Component {
public:
    static void Describe(Type<ButtonHighlightHoverTweener>& type);

    void OnEligiblePointerEnter(const Ref<UIControl>& selectable, const Ref<UIRect>& targetRect);
    /// Waits a moment before it hides, so that the bar slides on to a neighbour without blinking.
    void OnEligiblePointerExit();

    /// The one on its object, unless set.
    Ref<UIGroup> canvasGroup;
    std::vector<Ref<UIButton>> eligibleButtons;
    std::vector<Ref<UIToggle>> eligibleToggles;
    bool requireInteractable = true;
    float moveDuration = 0.3f;
    float fadeDuration = 0.15f;
    float fadeOutDelay = 0.05f;
    Ease moveEase = Ease::OutQuad;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddRelay(const Ref<UIControl>& control);
    void MoveTo(const Ref<UIRect>& targetRect);
    void FadeTo(float alpha);
    Routine HideLater();

    Ref<UIRect> _highlightRect;
    std::vector<Ref<ButtonHighlightHoverRelay>> _relays;
    RoutineHandle _deferredHideRoutine;
    Tween _moveTween;
    Tween _fadeTween;
};

/// Put on each control by the bar, to tell it of the pointer.
class ButtonHighlightHoverRelay : public Component, public HoverListener {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<ButtonHighlightHoverTweener> _owner;
    Ref<UIControl> _selectable;
    Ref<UIRect> _rect;
};

}  // namespace Brackwood::UI
