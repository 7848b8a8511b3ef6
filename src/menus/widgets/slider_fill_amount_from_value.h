#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"

namespace Brackwood::UI {

/// Shows a slider's value by filling an image, which is uncovered and not stretched.
class SliderFillAmountFromValue : public Component {
public:
    static void Describe(Type<SliderFillAmountFromValue>& type);

    /// The one on its object, unless set.
    Ref<UISlider> slider;
    Ref<UIImage> fillImage;
    bool updateWhenValueChanges = true;

private:
    void OnStart() override;
    void UpdateFill();
};

}  // namespace Brackwood::UI
