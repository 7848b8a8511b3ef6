/*
 * Describes box colliders to the type system and tests rays against them. Intersect brings the ray
 * into the object's own space, where the box is aligned to the axes, and narrows the stretch of
 * ray inside it axis by axis.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include "engine/scene/type.h"

namespace Brackwood {

void Collider::Describe(Type<Collider>& type) {
    using Self = Collider;
    type.Field("center", &Self::center).Field("size", &Self::size).Field("padding", &Self::padding);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider>();
}

void Collider::FitTo(const Rect& drawn) {
    center = Vec3(drawn.Centre(), 0);
    size = Vec3(drawn.Size(), 0);
}

Bounds Collider::LocalBounds() const {
    // The size may be negative: -2 with padding 0.5 reaches 2 / 2 + 0.5 = 1.5 to either side in x
    // and y.
    const Vec3 reach = glm::abs(size) / 2.f + Vec3(padding, padding, 0);
    return {center - reach, center + reach};
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Owner()->WorldMatrix());
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    Mat4 toWorld = Owner()->WorldMatrix();
    // A flat thing may well be scaled to no depth; that must not make it unreachable.
    if (Vec3(toWorld[2]) == Vec3(0)) toWorld[2] = Vec4(Owner()->Forward(), 0);
    // A matrix with determinant 0 has no inverse, so such a box cannot be hit.
    if (glm::determinant(toWorld) == 0) return {};
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    // The 0 keeps translation out. The direction is not normalised afterwards, so distances along
    // it hold for the world ray as well.
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));

    const Bounds box = LocalBounds();
    // Starting at 0 rules out boxes behind the origin and gives distance 0 to a ray that starts
    // inside.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces hits only if it starts between them; dividing by 0
        // could give NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return {};
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        // With a box from -1 to 1, origin -3 and direction 1, the faces lie at 2 and 4: the ray
        // enters at 2 and leaves at 4.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Brackwood
