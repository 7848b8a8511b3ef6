#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brackwood {

class BoxCollider;
class ItemDefinitionSO;

/// The alarm clock: its minute hand is turned and drives the hour hand, and it rings when both show the right time.
///
/// Angles are local degrees about z.
class ClockInteractable : public Component {
public:
    static void Describe(Type<ClockInteractable>& type);

    bool GetIsCurrentlyCorrect() const;
    void SetDoAlarm(bool value) { doAlarm = value; }
    void SetCanFireEvent(bool value) { canFireEvent = value; }
    void SetTargetHourAndMinute(float targetHourZ, float targetMinuteZ);
    /// Stops the clock at this time for good.
    void SetFinalValues(float targetHourZ, float targetMinuteZ);

    /// Carries the `RotateInteractable`. Left empty, it is this object.
    Ref<SceneObject> minuteHand;
    Ref<SceneObject> hourHand;
    float targetMinuteAngleZ = 0;
    float targetHourAngleZ = 0;
    float completionTolerance = 3;
    /// Raised at most once between two changes of view.
    Event<> onCompleted;
    /// The body, which shakes as it rings.
    Ref<SceneObject> clockGO;
    /// The copies of the hands in a wider view turn the opposite way.
    bool inverseRotation = true;
    std::vector<Ref<SceneObject>> shortHandsZoomedOut;
    std::vector<Ref<SceneObject>> longHandsZoomedOut;
    bool doAlarm = true;
    bool canFireEvent = true;
    Ref<ItemDefinitionSO> clockhand;
    /// Of the place that takes `clockhand`.
    Ref<BoxCollider> placeCollider;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void DisablePlace();
    void ViewChanged() { completionFired = false; }
    void OnStoppedInteraction();
    void SettleAt(float minuteZ);
    void TellCrank(float minuteZ) const;
    void SyncHourHand();
    void ShowLongHands(float minuteZ) const;
    void CheckCompletion();
    void Ring();

    bool completionFired = false;
    float previousMinuteAngleZ = 0;
};

}  // namespace Brackwood
