#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Brackwood {

/// One frame of easing after a goal, at `rate` a second, never past it.
template <class V>
V FollowStep(const V& position, const V& goal, float rate, float seconds) {
    return Lerp(position, goal, rate * seconds);
}

/// The straight way that a slider runs, from value 0 to value 1.
struct Segment {
    /// Too short to tell places on it apart.
    bool IsDegenerate() const;
    /// Not clamped; 0 on a segment of no length.
    float Project(Vec2 point) const;
    Vec2 At(float value) const { return LerpUnclamped(start, end, value); }
    Segment Lengthened(float atEachEnd) const;

    Vec2 start;
    Vec2 end;
};

/// The local positions between which the finger's travel moves something.
struct Rail {
    /// By the distance from the start, not clamped; 0 on a rail of no length.
    float ValueOf(Vec3 position) const;
    Vec3 At(float value) const { return Lerp(start, end, value); }

    Vec3 start;
    Vec3 end;
};

/// Evenly spaced stops over the values 0..1.
struct Detents {
    static constexpr int kLeast = 2;

    int Nearest(float value) const { return RoundToEven(value * static_cast<float>(count - 1)); }
    float ValueOf(int index) const { return static_cast<float>(index) / static_cast<float>(count - 1); }

    int count;
};

/// The pointer's travel since the last frame, in screen widths and heights.
Vec2 PointerTravel();

class Component;

/// Lifts a touched piece of a heap above all the others, so that it is drawn over them and a press finds it first.
/// Each piece has a sprite and a box collider. Gives the drawing order that it took.
int LiftAbove(const Component& touched, const std::vector<Ref<Component>>& heap);

}  // namespace Brackwood
