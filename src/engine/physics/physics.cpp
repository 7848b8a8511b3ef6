/*
 * Tests a ray against the live colliders of one kind, drops those outside the layer mask and sorts
 * the hits by distance. The single-hit functions do the same full cast and take the first hit.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/core/world.h"

namespace Brackwood::Physics {
namespace {

template <class Kind>
std::vector<RaycastHit> Cast(const Ray& ray, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (Kind* collider : Service<LiveList<Kind>>().Get()) {
        // The shift binds tighter than `&`: for layer 2, a mask of 4 gives 4 >> 2 & 1 = 1, and the
        // collider is tested.
        if ((layers >> collider->Owner()->Layer() & 1) == 0) continue;
        if (const auto distance = collider->Intersect(ray)) hits.push_back({collider, *distance, ray.At(*distance)});
    }
    // The sort must be stable to keep hierarchy order among equal distances, such as several boxes
    // around the ray's origin, all at 0.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Nearest(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers) {
    return Cast<BoxCollider>(ray, layers);
}

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers) {
    return Nearest(RaycastAll(ray, layers));
}

std::optional<RaycastHit> Raycast2D(const Ray& ray, LayerMask layers) {
    return Nearest(Cast<BoxCollider2D>(ray, layers));
}

}  // namespace Brackwood::Physics
