#pragma once

#include "interaction/interactables/drags/turn_drag.h"

namespace Brackwood {

/// A crank, a bar or a clock's hand, turned from where it is gripped. It completes when released at its target.
class RotateInteractable : public TurnDrag {
public:
    static void Describe(Type<RotateInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    float GetMinimumRotation() const { return glm::dot(minimalRotation, rotationAxis); }
    float GetMaximumRotation() const { return glm::dot(maximumRotation, rotationAxis); }
    float GetTargetRotation() const { return glm::dot(targetRotation, rotationAxis); }

    Vec3 rotationAxis{0};
    // Of each of these, only the part along the axis counts.
    Vec3 initialRotation{0};
    Vec3 targetRotation{0};
    Vec3 minimalRotation{0};
    Vec3 maximumRotation{0};
    /// In screen pixels.
    Vec3 pivotOffset{0};
    /// Every frame, with the degrees that it has turned.
    Event<Ref<InteractableBase>, float> RotationUpdated;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool done = false;
};

/// A flat thing whose top turns to face the finger. Once it has passed its target, every release completes it.
class RotationDragInteractable : public TurnDrag {
public:
    static void Describe(Type<RotationDragInteractable>& type);

    void StopInteraction(Vec2 position) override;

    float initialRotation = 0;
    float targetRotation = 0;
    float minimalRotation = 0;
    float maximumRotation = 0;
    bool moveWhileNotInteracting = true;
    float completeThreshold = 4;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowAngle() const;

    bool interactableDone = false;
};

/// Shrinks something as a crank is turned from its minimum.
class RotateScaleBinding : public Component {
public:
    static void Describe(Type<RotateScaleBinding>& type);

    Ref<RotateInteractable> rotateInteractable;
    /// Its own object when left empty.
    Ref<SceneObject> targetToScale;
    Vec3 baseScale{1};
    Vec3 maxScale{1.2f};
    bool targetRotationCountsAsMax = true;
    bool applyOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRotationUpdated();
};

}  // namespace Brackwood
