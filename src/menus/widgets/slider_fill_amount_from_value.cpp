/*
 * Copies a slider's normalised value into an image's fill amount, once at the start and then on
 * each change event if that is switched on.
 */
#include "menus/widgets/slider_fill_amount_from_value.h"

#include "engine/scene/type.h"

namespace Brackwood::UI {

void SliderFillAmountFromValue::Describe(Type<SliderFillAmountFromValue>& type) {
    using Self = SliderFillAmountFromValue;
    type.Field("slider", &Self::slider)
        .Field("fillImage", &Self::fillImage)
        .Field("updateWhenValueChanges", &Self::updateWhenValueChanges);
}

void SliderFillAmountFromValue::OnStart() {
    if (!slider) slider = GetComponent<UISlider>();
    UpdateFill();
    // The flag is read only here, so changing it after the start neither adds nor drops the
    // subscription.
    if (slider && updateWhenValueChanges) slider->onValueChanged.Add(this, &SliderFillAmountFromValue::UpdateFill);
}

void SliderFillAmountFromValue::UpdateFill() {
    if (slider && fillImage) fillImage->fillAmount = slider->NormalisedValue();
}

}  // namespace Brackwood::UI
