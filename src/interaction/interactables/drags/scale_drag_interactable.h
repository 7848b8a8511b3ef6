#pragma once

#include "interaction/interactables/drags/rail_drag.h"

namespace Brackwood {

/// A curtain that is drawn by squeezing its width: value 1 is its width in the scene, value 0 is `minXScale`.
class ScaleDragInteractable : public RailDrag {
public:
    static void Describe(Type<ScaleDragInteractable>& type);

    /// The width follows on the next frame.
    void SetCurrentValue(float value) { lerpValue = currentValue = value; }

    float minXScale = 0.1f;
    /// These take its x scale.
    std::vector<Ref<SceneObject>> synchroniseScale;
    /// These grow by `inverseValue` times what it shrinks.
    std::vector<Ref<SceneObject>> inverseScaleTransforms;
    float inverseValue = 1.6f;
    /// Every frame, with the change of its value.
    Event<Ref<InteractableBase>, float> UpdatedScaleEvent;

private:
    void OnStart() override;
    void OnUpdate() override;

    float startScale = 1;
    std::vector<Vec3> startScaleInverseTransforms;
};

}  // namespace Brackwood
