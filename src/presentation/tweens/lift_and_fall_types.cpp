/*
 * Adds the pickup and fall components to a type registry, each under a name equal to its class
 * name.
 */
#include "presentation/tweens/lift_and_fall_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/tweens/fall_down_tween.h"
#include "presentation/tweens/fall_transforms_sequence_tween.h"
#include "presentation/tweens/pickup_tween.h"

namespace Brackwood {

// The three fall and three pickup types must be complete here, hence the includes of their
// headers.
void RegisterLiftAndFallTypes(TypeRegistry& registry) {
    registry.Add<PickupTween>("PickupTween");
    registry.Add<PickupPartTween>("PickupPartTween");
    registry.Add<PickupShadowTween>("PickupShadowTween");
    registry.Add<FallDownTween>("FallDownTween");
    registry.Add<FallPartTween>("FallPartTween");
    registry.Add<FallTransformsSequenceTween>("FallTransformsSequenceTween");
}

}  // namespace Brackwood
