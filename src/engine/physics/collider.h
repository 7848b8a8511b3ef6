#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Brackwood {

/// A box in its object's space that rays can hit. It fits the object's piece or mark unless it is given a size.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    void FitTo(const Rect& drawn) override;
    Bounds WorldBounds() const;
    /// How far along `ray` it enters the box.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 center{0};
    Vec3 size{1, 1, 0};
    /// Added on every side in x and y, to make a small thing a fingertip wide.
    float padding = 0;

private:
    Bounds LocalBounds() const;
};

/// The 3D collider, found by `Physics::Raycast`.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
};

/// The 2D collider, found by `Physics::Raycast2D` alone.
class BoxCollider2D : public Collider {
public:
    static void Describe(Type<BoxCollider2D>& type);
};

}  // namespace Brackwood
