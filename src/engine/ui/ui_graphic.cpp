/*
 * Gives drawn UI elements their rectangle, their two fades and their tinted drawing. Alpha and
 * state tint each have a current value, a target and the seconds left, which AdvanceFades moves
 * forward once a frame. DrawFaded multiplies both into the list's tint and leaves the shapes to
 * AddShapes. Draw and LocalBounds serve graphics in the world only; on a canvas they do nothing or
 * return an empty area.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_canvas.h"

namespace Brackwood {
namespace {

template <class V>
void Approach(V& value, const V& target, float& secondsLeft, float seconds) {
    // Covers a share of what remains, which gives even steps: from 1 to 0 with 0.4 seconds left,
    // steps of 0.1 give 0.75, then 0.5. With no time left the target is taken and nothing is
    // divided.
    value = seconds >= secondsLeft ? target : Lerp(value, target, seconds / secondsLeft);
    secondsLeft = std::max(0.f, secondsLeft - seconds);
}

}  // namespace

void UIGraphic::Describe(Type<UIGraphic>& type) {
    using Self = UIGraphic;
    type.Base<Renderer>()
        .Field("color", &Self::color)
        .Field("raycastTarget", &Self::raycastTarget)
        .Property("drawnAlpha", &Self::DrawnAlpha, &Self::SetDrawnAlpha)
        .Operation("CrossFadeAlpha", &Self::CrossFadeAlpha);
}

UIRect& UIGraphic::GetRect() const {
    if (!rect) rect = GetComponent<UIRect>();
    if (rect) return *rect;
    rect = &UIRect::Of(*Owner());
    // Only a rectangle obtained here takes the fitted area; a UIRect already on the object keeps
    // its size.
    if (fitted) rect->FitTo(*fitted);
    return *rect;
}

void UIGraphic::OnCreate() {
    GetRect();
}

void UIGraphic::OnDisable() {
    // An infinite step ends both fades at their targets, so none is left half done while the
    // graphic is disabled.
    AdvanceFades(std::numeric_limits<float>::infinity());
}

void UIGraphic::SetDrawnAlpha(float alpha) {
    // The target must change too, or the next AdvanceFades would put the old one back.
    drawnAlpha = targetAlpha = alpha;
    alphaSecondsLeft = 0;
}

void UIGraphic::CrossFadeAlpha(float alpha, float seconds) {
    if (seconds <= 0 || !IsActiveAndEnabled()) return SetDrawnAlpha(alpha);
    targetAlpha = alpha;
    alphaSecondsLeft = seconds;
}

void UIGraphic::FadeStateTint(Color tint, float seconds) {
    targetTint = tint;
    tintSecondsLeft = IsActiveAndEnabled() ? seconds : 0;
    if (tintSecondsLeft <= 0) stateTint = tint;
}

void UIGraphic::AdvanceFades(float seconds) {
    Approach(drawnAlpha, targetAlpha, alphaSecondsLeft, seconds);
    Approach(stateTint, targetTint, tintSecondsLeft, seconds);
}

float UIGraphic::PreferredSize(int) {
    return 0;
}

bool UIGraphic::IsOnCanvas() const {
    // The answer is kept until the hierarchy stamp changes, which saves a walk up the parents at
    // each call.
    if (canvasStamp != World::HierarchyStamp()) onCanvas = static_cast<bool>(Owner()->GetComponentInParent<UICanvas>());
    canvasStamp = World::HierarchyStamp();
    return onCanvas;
}

Rect UIGraphic::CoveredArea() const {
    return GetRect().LocalRect();
}

Rect UIGraphic::LocalBounds() const {
    return IsOnCanvas() ? Rect{} : CoveredArea();
}

void UIGraphic::Draw(DrawList& list) {
    if (IsOnCanvas()) return;
    const auto group = Owner()->GetComponentInParent<UIGroup>();
    DrawFaded(list, group ? group->alpha : 1);
}

void UIGraphic::DrawFaded(DrawList& list, float groupAlpha) {
    const Color before = list.Tint();
    const Color tint = before * stateTint * kWhite.WithAlpha(drawnAlpha * groupAlpha);
    // `color` is not part of the tint, but its alpha counts here: if either is 0, nothing would be
    // seen.
    if (tint.a * color.a <= 0) return;
    list.SetTint(tint);
    AddShapes(list);
    list.SetTint(before);
}

}  // namespace Brackwood
