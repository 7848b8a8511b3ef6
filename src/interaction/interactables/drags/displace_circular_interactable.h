#pragma once

#include "interaction/interactables/drag_interactable.h"

namespace Brackwood {

/// A berry that follows the finger within a circle, and settles into the nearest free hole.
class DisplaceCircularInteractable : public DragInteractable {
public:
    static void Describe(Type<DisplaceCircularInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    bool IsUserInteracting() const { return IsInteracting; }
    bool IsSettling() const { return snappingToTarget || easingOnRelease; }
    void CancelSettling();

    float radius = 1;
    /// A sibling at the circle's centre; without one the centre is where the object starts.
    Ref<SceneObject> centreAnchor;
    bool completeOnRelease = false;
    bool turnOffColliderOnComplete = false;
    float releaseEaseDuration = 0.2f;
    float followLerpPerSecond = 25;
    float snapDistance = 0.001f;
    std::vector<Ref<SceneObject>> snapTargets;
    std::vector<Ref<DisplaceCircularInteractable>> otherBerries;
    float snapCheckRadius = 0.25f;
    /// The hole that it has taken.
    Ref<SceneObject> activeSnapTarget;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// A world point as a local position inside the circle.
    Vec3 InsideCircle(Vec3 worldPoint) const;
    Vec3 FingerInWorld() const;
    /// Says whether it has landed.
    bool FollowTarget();
    void EaseAfterRelease();
    bool TakeFreeHole();

    Vec3 centreLocalPosition{0};
    Vec3 targetLocalPosition{0};
    bool snappingToTarget = false;
    bool easingOnRelease = false;
    float releaseEaseElapsed = 0;
    Vec3 easeStartLocal{0};
    Vec3 easeEndLocal{0};
};

}  // namespace Brackwood
