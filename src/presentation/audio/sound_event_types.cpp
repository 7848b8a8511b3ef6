/*
 * Registers the types for playing and fading sound, each under a string equal to its class name.
 * The strings are literals, so renaming a class does not change its registered name.
 */
#include "presentation/audio/sound_event_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/audio/audio_event.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/audio/fade_out_audio.h"
#include "presentation/audio/looping_audio_event_player.h"

namespace Brackwood {

void RegisterSoundEventTypes(TypeRegistry& registry) {
    registry.Add<SimpleAudioEvent>("SimpleAudioEvent");
    registry.Add<CompositeAudioEvent>("CompositeAudioEvent");
    registry.Add<AudioEventPlayer>("AudioEventPlayer");
    registry.Add<BroomAudioPlayer>("BroomAudioPlayer");
    registry.Add<LoopingAudioEventPlayer>("LoopingAudioEventPlayer");
    registry.Add<FadeOutAudio>("FadeOutAudio");
}

}  // namespace Brackwood
