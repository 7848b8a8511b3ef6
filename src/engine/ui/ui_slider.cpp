/*
 * Maps the pointer's horizontal place on a track to a value, and in `Refresh` the value back to
 * the anchors of fill and handle. Presses and drags share one path through `SetValue`, which
 * limits the number and tells the listeners.
 */
#include "engine/ui/ui_slider.h"

#include "engine/scene/type.h"

namespace Brackwood {

void UISlider::Describe(Type<UISlider>& type) {
    using Self = UISlider;
    type.Base<UIControl>()
        .Field("value", &Self::value)
        .Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("wholeNumbers", &Self::wholeNumbers)
        .Field("fill", &Self::fill)
        .Field("handle", &Self::handle)
        .Bindable("onValueChanged", &Self::onValueChanged)
        .Bindable("onReleased", &Self::onReleased)
        .Operation("SetValue", &Self::SetValue);
}

float UISlider::Snapped(float raw) const {
    // Limits apply after rounding, so a fractional limit wins: raw 0.2 with least 0.5 gives 0.5.
    // If the limits are crossed, `minValue` wins.
    return std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(raw) : raw));
}

void UISlider::SetValue(float newValue) {
    // Compares the snapped number, so dragging from 3.2 to 3.4 in whole numbers raises nothing.
    if (Snapped(newValue) == value) return;
    SetValueWithoutNotify(newValue);
    onValueChanged.Raise(value);
}

void UISlider::SetValueWithoutNotify(float newValue) {
    value = Snapped(newValue);
}

float UISlider::NormalisedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void UISlider::OnPointerDown(const PointerEvent& event) {
    UIControl::OnPointerDown(event);
    // A press alone already moves the value to the pointer.
    OnDrag(event);
}

void UISlider::OnPointerUp(const PointerEvent& event) {
    UIControl::OnPointerUp(event);
    if (IsInteractable()) onReleased.Raise();
}

void UISlider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle itself moves with the value, so its parent is measured. A handle therefore needs
    // a rectangle above it.
    const UIRect& track = handle ? *handle->Parent() : UIRect::Of(*Owner());
    const Rect travel = track.LocalRect();
    // On a track from -100 to 100, a pointer at 50 is at 0.75, which is 7.5 between 0 and 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(travel.min.x, travel.max.x, track.ScreenToLocal(event.position).x)));
}

void UISlider::Refresh() {
    UIControl::Refresh();
    const float share = NormalisedValue();
    if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (!handle) return;
    // Both anchors get the same share, so the handle moves without stretching; heights are kept.
    handle->SetAnchorMin({share, handle->AnchorMin().y});
    handle->SetAnchorMax({share, handle->AnchorMax().y});
}

}  // namespace Brackwood
