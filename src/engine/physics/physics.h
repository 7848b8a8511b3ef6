#pragma once

#include "engine/physics/collider.h"

namespace Brackwood {

struct RaycastHit {
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point{0};
};

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Ray casts against the enabled colliders of shown objects.
namespace Physics {

/// Nearest first; hits at one distance come in hierarchy order.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);
std::optional<RaycastHit> Raycast2D(const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace Physics

}  // namespace Brackwood
