/*
 * Registers the audio components under their string names, chaining one Add on the other.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioSource>("AudioSource").Add<AudioMixer>("AudioMixer");
}

}  // namespace Brackwood
