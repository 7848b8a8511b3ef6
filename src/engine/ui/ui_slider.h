#pragma once

#include "engine/ui/ui_control.h"

namespace Brackwood {

/// A number chosen by pressing and dragging from left to right.
class UISlider : public UIControl, public DragListener {
public:
    static void Describe(Type<UISlider>& type);

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0..1 from the least value to the greatest.
    float NormalisedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Refresh() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its right anchor follows the value.
    Ref<UIRect> fill;
    /// Travels the width of its parent.
    Ref<UIRect> handle;
    Event<float> onValueChanged;
    Event<> onReleased;

private:
    float Snapped(float raw) const;

    float value = 0;
};

}  // namespace Brackwood
