#pragma once

#include "engine/animation/curve.h"
#include "interaction/interactables/drags/follow_drag.h"

namespace Brackwood {

/// What the sliders share: a value along a segment, which completes when it is released beyond `goalValue`.
class SliderDrag : public SegmentDrag {
public:
    static void Describe(Type<SliderDrag>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    /// Its value is then the goal's, so that what reads it sees where the slider is going, as after a continue that
    /// sends it back to where the player left it.
    void SetGoalPosition(Vec2 point) override;
    float GetCurrentValue() const { return openingValue; }

    float goalValue = 0;
    /// Added at each end while it is held.
    float extend = 0;
    float openingValue = 0;

protected:
    void OnStart() override;
    /// The point of the segment that is nearest to the finger. Sets `openingValue` to match.
    Vec2 GetClosestPointBetweenMinimalAndMaximum();

private:
    void SetLengthened(bool value);

    bool lengthened = false;
};

/// A sash, a drawer or a knob that slides in a straight line.
class LinearDragInteractable : public SliderDrag {
public:
    static void Describe(Type<LinearDragInteractable>& type);

    /// Jumps there.
    void SetCurrentValue(float value);

protected:
    void OnUpdate() override;
};

/// A slider that settles into detents, and may wrap round beyond its ends.
class LinearIndexDragInteractable : public LinearDragInteractable {
public:
    static void Describe(Type<LinearIndexDragInteractable>& type);

    void StopInteraction(Vec2 position) override;
    int GetCurrentIndex() const { return currentIndex; }
    /// Raises no `ChangedIndexValue`.
    void SetCurrentIndex(int newIndex, bool instant);
    std::string FindFault() const override;

    int amountOfOptions = 1;
    int currentIndex = 0;
    bool scrollThrough = false;
    Event<Ref<InteractableBase>, int> ChangedIndexValue;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Scroll();
    void AimAtDetent();
    Detents GetDetents() const { return {amountOfOptions}; }

    /// Whole lengths wrapped during this hold.
    float scrollDifference = 0;
};

/// A slider whose way is bent up and down by a curve.
class CurveDragInteractable : public SliderDrag {
public:
    static void Describe(Type<CurveDragInteractable>& type);

    /// Eases there.
    void SetOpeningValue(float value);

    Curve yValue;

private:
    void OnUpdate() override;
    Vec2 Bend() const { return {0, yValue.Evaluate(openingValue)}; }
};

}  // namespace Brackwood
