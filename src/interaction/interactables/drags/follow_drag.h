#pragma once

#include "interaction/interactables/drag_interactable.h"
#include "interaction/interactables/drags/drag_mechanics.h"

namespace Brackwood {

/// The base of the drags that ease after a goal, held or not, instead of jumping to the pointer.
class FollowDrag : public DragInteractable {
public:
    static void Describe(Type<FollowDrag>& type);

    Vec2 GetGoalPosition() const { return goalPosition; }
    virtual void SetGoalPosition(Vec2 point) { goalPosition = point; }

    float speed = 12;
    float speedAdjustment = 1;
    Vec2 goalPosition{0};

protected:
    /// The object's position in the space of its goal: the world, unless a kind says otherwise.
    virtual Vec2 Place() const;
    virtual void PutAt(Vec2 place);
    /// Takes one step towards the goal, and answers how long the next one would be.
    float Follow();
};

/// A following drag that keeps between two points.
class RangeDrag : public FollowDrag {
public:
    static void Describe(Type<RangeDrag>& type);

    // Each takes the place where the object stands now.
    void SetMinimalPosition() { MinimalPosition = Place(); }
    void SetMaximumPosition() { MaximumPosition = Place(); }
    void SetCurrentPosition() { CurrentPosition = Place(); }

    Segment GetSegment() const { return {MinimalPosition, MaximumPosition}; }

    Vec2 MinimalPosition{0};
    Vec2 MaximumPosition{0};
    /// Where it rests when the scene starts.
    Vec2 CurrentPosition{0};

protected:
    void OnStart() override;
    /// Where the object would stand if it kept exactly to the finger.
    virtual Vec2 PointerTarget() const { return dragCurrentPosition + dragOffset; }
};

/// A range drag whose points may be local to another object, and which stands at depth 0 of that space.
class SegmentDrag : public RangeDrag {
public:
    static void Describe(Type<SegmentDrag>& type);

    Ref<SceneObject> relativeTransform;
    Event<Ref<InteractableBase>, float> ChangedDragValue;

protected:
    Vec2 Place() const override;
    void PutAt(Vec2 place) override;
    Vec2 PointerTarget() const override;

private:
    Vec2 FromWorld(Vec3 point) const;
};

}  // namespace Brackwood
