#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

/// Tweens of UI values. Each belongs to the component that it is given, which is what `Tweens::Kill` wants.
/// `Tweens::Tint` and `Tweens::Fade` work on graphics as on anything with a colour.
namespace Brackwood::Tweens {

Tween Fade(const Ref<UIGroup>& group, float alpha, float seconds);
Tween AnchoredMove(const Ref<UIRect>& rect, Vec2 goal, float seconds);
Tween AnchoredMoveY(const Ref<UIRect>& rect, float goal, float seconds);

}  // namespace Brackwood::Tweens
