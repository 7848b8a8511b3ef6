/*
 * Turns the finger's travel into a value and the value into the x scale of the object and its
 * companions. `OnStart` records the scales that later frames are measured from, so it must run
 * before the first update. The inverse companions are widened by what the object has lost.
 */
#include "interaction/interactables/drags/scale_drag_interactable.h"

#include "engine/scene/type.h"

namespace Brackwood {
namespace {

void SetWidth(SceneObject& object, float xScale) {
    object.SetLocalScale({xScale, object.LocalScale().y, object.LocalScale().z});
}

}  // namespace

void ScaleDragInteractable::Describe(Type<ScaleDragInteractable>& type) {
    using Self = ScaleDragInteractable;
    type.Base<RailDrag>()
        .Field("minXScale", &Self::minXScale)
        .Field("synchroniseScale", &Self::synchroniseScale)
        .Field("inverseScaleTransforms", &Self::inverseScaleTransforms)
        .Field("inverseValue", &Self::inverseValue)
        .Bindable("UpdatedScaleEvent", &Self::UpdatedScaleEvent)
        .Operation("SetCurrentValue", &Self::SetCurrentValue);
}

void ScaleDragInteractable::OnStart() {
    RailDrag::OnStart();
    startScale = Owner()->LocalScale().x;
    // Runs parallel to `inverseScaleTransforms` by index. An entry added to that list after the
    // start would have no scale here, and `at` would throw.
    for (const auto& companion : inverseScaleTransforms) startScaleInverseTransforms.push_back(companion->LocalScale());
}

void ScaleDragInteractable::OnUpdate() {
    RailDrag::OnUpdate();
    // Measured from the width set in an earlier frame, so these companions trail by one. Standing
    // before the `IsFinished` test, it still lets them catch up with the last width. A width gone
    // from 1 to 0.5 adds 1.6 * 0.5 = 0.8.
    const Vec3 growth(inverseValue * (startScale - Owner()->LocalScale().x), 0, 0);
    for (size_t index = 0; index < inverseScaleTransforms.size(); ++index) {
        inverseScaleTransforms[index]->SetLocalScale(startScaleInverseTransforms.at(index) + growth);
    }
    if (IsFinished) return;

    if (IsInteracting) AddTravel();
    const float value = FollowStep(currentValue, lerpValue, kCatchUpRate, Time::Delta());
    // Raised before the new value is stored, so a listener that reads `GetCurrentValue` still gets
    // the previous one.
    UpdatedScaleEvent.Raise(this, std::abs(currentValue - value));
    currentValue = value;

    // From 0.1 to 1, value 0.5 gives 0.55. Values outside 0..1 are carried on past the ends.
    const float xScale = LerpUnclamped(minXScale, startScale, currentValue);
    SetWidth(*Owner(), xScale);
    for (const auto& companion : synchroniseScale) SetWidth(*companion, xScale);
}

}  // namespace Brackwood
