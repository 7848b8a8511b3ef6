#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace Brackwood {

class DrawList;

/// A component that cameras draw. Renderers are drawn by sorting layer, then by sorting order, then from far to
/// near, then in hierarchy order.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// What it covers in its object's own units.
    virtual Rect LocalBounds() const = 0;
    /// Adds its shapes, in its object's own units. Called only while its bounds are in a camera's view.
    virtual void Draw(DrawList& list) = 0;
    /// Starts decoding the pictures that `Draw` will need.
    virtual void Prefetch() const {}

    Bounds WorldBounds() const;
    /// Leads from the units of `LocalBounds` and `Draw` to the world.
    virtual Mat4 DrawTransform() const;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Multiplies everything that this renderer draws.
    Color materialColor = kWhite;
};

}  // namespace Brackwood
