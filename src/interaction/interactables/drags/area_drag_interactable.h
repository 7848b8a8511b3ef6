#pragma once

#include "interaction/interactables/drags/follow_drag.h"

namespace Brackwood {

/// The base of the drags that stay inside the world rectangle between their two points.
class RectangleDrag : public RangeDrag {
public:
    void Interact(Vec2 position) override;

protected:
    void AimInsideRectangle();
};

/// A cloth or a shard that is moved about freely within a rectangle.
class AreaDragInteractable : public RectangleDrag {
public:
    static void Describe(Type<AreaDragInteractable>& type);

    Event<Ref<InteractableBase>, float> DistanceMoved;

private:
    void OnUpdate() override;
};

/// Moved about within a rectangle, it snaps to its target when it is released near it.
class AreaTargetDragInteractable : public RectangleDrag {
public:
    static void Describe(Type<AreaTargetDragInteractable>& type);

    void StopInteraction(Vec2 position) override;
    bool GetCorrectlyPlaced() const { return correctlyPlaced; }
    void SetTargetPosition() { TargetPosition = Place(); }

    Vec2 TargetPosition{0};
    float snapDistance = 0.4f;
    bool correctlyPlaced = false;
    Event<Ref<InteractableBase>, bool> HasReachedGoalValue;

private:
    void OnUpdate() override;
};

/// A garment that follows the finger anywhere, and goes back into its rectangle when it is released.
class ClampAreaDragInteractable : public SegmentDrag {
public:
    static void Describe(Type<ClampAreaDragInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    /// How far the finger is from the first corner towards the second, 0..1.
    float GetClampedPosition() const;

private:
    void OnUpdate() override;
};

/// Leans the way that it is pulled, and on release tells which of the four ways that was.
class DirectionDragInteractable : public FollowDrag {
public:
    static void Describe(Type<DirectionDragInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    float extend = 0.1f;
    /// Whole numbers: one axis is 1 or -1.
    Event<Ref<InteractableBase>, Vec2> DirectionPicked;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vec2 Place() const override;
    void PutAt(Vec2 place) override;

    Vec2 lastDirection{0};
    Vec2 startPosition{0};
};

}  // namespace Brackwood
