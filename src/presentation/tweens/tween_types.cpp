/*
 * Adds the tween components to the type registry, each under a name given as a string.
 */
#include "presentation/tweens/tween_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/tweens/creepy_head_tween.h"
#include "presentation/tweens/fly_swarm_tween.h"
#include "presentation/tweens/hand_finger_tween.h"
#include "presentation/tweens/mouth_scale_talk.h"
#include "presentation/tweens/pulse_scale_loop.h"
#include "presentation/tweens/random_motion.h"
#include "presentation/tweens/seamless_scrolling_background.h"
#include "presentation/tweens/shakes.h"
#include "presentation/tweens/title_frame_flickers.h"
#include "presentation/tweens/tween_action.h"
#include "presentation/tweens/tween_sequence.h"
#include "presentation/tweens/tween_to_color.h"

namespace Brackwood {

// Each component needs its header above and a line here. The string is written apart from the
// class, so renaming a class does not change the name it is registered under. One header may
// supply several entries: shakes.h gives ShakeObject and TweenkitShakeRotation, and
// title_frame_flickers.h gives the border and the spotlight.
void RegisterTweenTypes(TypeRegistry& registry) {
    registry.Add<CreepyHeadTween>("CreepyHeadTween");
    registry.Add<FlySwarmTween>("FlySwarmTween");
    registry.Add<HandFingerTween>("HandFingerTween");
    registry.Add<MouthScaleTalk>("MouthScaleTalk");
    registry.Add<PulseScaleLoop>("PulseScaleLoop");
    registry.Add<RandomMoveMultipleTween>("RandomMoveMultipleTween");
    registry.Add<RandomRotateMultipleTween>("RandomRotateMultipleTween");
    registry.Add<SeamlessScrollingBackground>("SeamlessScrollingBackground");
    registry.Add<ShakeObject>("ShakeObject");
    registry.Add<TweenkitShakeRotation>("TweenkitShakeRotation");
    registry.Add<TitleFrameBorder>("TitleFrameBorder");
    registry.Add<TitleFrameSpotlight>("TitleFrameSpotlight");
    registry.Add<TweenAction>("TweenAction");
    registry.Add<TweenSequence>("TweenSequence");
    registry.Add<TweenToColor>("TweenToColor");
}

}  // namespace Brackwood
