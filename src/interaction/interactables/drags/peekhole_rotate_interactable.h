#pragma once

#include "interaction/interactables/drags/turn_drag.h"

namespace Brackwood {

class AudioSource;
class SimpleAudioEvent;

/// A dial that clicks into the nearest quarter turn when it is let go.
class PeekholeRotateInteractable : public TurnDrag {
public:
    static void Describe(Type<PeekholeRotateInteractable>& type);

    PeekholeRotateInteractable();

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    int GetCurrentIndex() const { return currentIndex; }

    Vec3 rotationAxis{0};
    /// The index that the unturned dial shows.
    int startIndex = 0;
    int currentIndex = 0;
    float settleAngleThresholdDegrees = 0.5f;
    Ref<AudioSource> myAudio;
    Ref<SimpleAudioEvent> snapSound;
    Event<Ref<InteractableBase>> RotationSettled;
    Event<Ref<InteractableBase>, float> RotationUpdated;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Settle();

    float lastCurrentAngle = 0;
    bool isSettlingToTarget = false;
};

}  // namespace Brackwood
