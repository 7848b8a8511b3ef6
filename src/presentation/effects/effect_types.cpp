/*
 * Registers the visual effect types in the caller's registry, each under a string equal to its
 * class name.
 */
#include "presentation/effects/effect_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/effects/animator_steering.h"
#include "presentation/effects/candle_flicker_2d_light.h"
#include "presentation/effects/custom_mip_level.h"
#include "presentation/effects/image_flicker.h"
#include "presentation/effects/jumpscare_fx_controller.h"
#include "presentation/effects/lightning_flash_sprite.h"
#include "presentation/effects/mood_enhancer.h"
#include "presentation/effects/sprite_afterimage.h"
#include "presentation/effects/sprite_swaps.h"

namespace Brackwood {

// A new effect needs its header included above and its own line here, because this function finds
// no types by itself. The name is a literal, so it stays the same when the class is renamed, until
// it is changed here too.
void RegisterEffectTypes(TypeRegistry& registry) {
    registry.Add<RandomAnimStartFrame>("RandomAnimStartFrame");
    registry.Add<AnimatorEndPoseOnLoad>("AnimatorEndPoseOnLoad");
    registry.Add<AnimatorEventCoupler>("AnimatorEventCoupler");
    registry.Add<CandleFlicker2DLight>("CandleFlicker2DLight");
    registry.Add<CustomMipLevel>("CustomMipLevel");
    registry.Add<ImageFlicker>("ImageFlicker");
    registry.Add<JumpscareFXController>("JumpscareFXController");
    registry.Add<LightningFlashSprite>("LightningFlashSprite");
    registry.Add<MoodEnhancer>("MoodEnhancer");
    registry.Add<SpriteAfterimage>("SpriteAfterimage");
    registry.Add<SpriteRandomizer>("SpriteRandomizer");
    registry.Add<SetSprite>("SetSprite");
    registry.Add<SetSpriteColor>("SetSpriteColor");
}

}  // namespace Brackwood
