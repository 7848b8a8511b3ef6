#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class UIGroup;
class UIRect;

/// What pages and popups share: they fade in while they slide up into place.
class SlidingPanel : public Component {
public:
    static void Describe(Type<SlidingPanel>& type);

    bool startHidden = true;
    float fadeDuration = 0.2f;
    float openMoveUpDistance = 24;
    Ease openMoveEase = Ease::OutCubic;

protected:
    /// Call on creation. `animated` slides and fades: the panel's own object, or a frame inside it.
    void Prepare(SceneObject& animated);
    void Activate();
    /// Takes input, and raises `done`, once it has arrived.
    void SlideIn(const Event<>& done);
    /// Stops any motion, goes back to its resting place and takes no more input.
    void Withdraw();
    void StopMoving();
    bool IsMoving() const { return fadeTween.IsActive() || moveTween.IsActive(); }

    Ref<UIGroup> canvasGroup;
    Ref<UIGroup> animatedFadeCanvasGroup;
    Ref<UIRect> animationRectTransform;
    Vec2 openTargetAnchoredPosition{0};
    Tween fadeTween;

private:
    Tween moveTween;
};

}  // namespace Brackwood
