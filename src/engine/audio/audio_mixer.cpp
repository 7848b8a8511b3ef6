/*
 * Translates exposed names into mix groups and passes level reads and writes on to the audio
 * system. The asset stores no levels itself, so two names for one group, even in different mixers,
 * read and change the same level.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/service.h"
#include "engine/scene/type.h"

namespace Brackwood {

void AudioMixer::Parameter::Describe(Type<Parameter>& type) {
    type.Required("name", &Parameter::name).Required("group", &Parameter::group);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
    const std::optional<AudioGroup> group = GroupOf(parameter);
    if (!group) return std::nullopt;
    return Service<AudioSystem>().Level(*group);
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    // An unknown name changes nothing and is reported only through the result.
    const std::optional<AudioGroup> group = GroupOf(parameter);
    if (group) Service<AudioSystem>().SetLevel(*group, decibels);
    return group.has_value();
}

std::optional<AudioGroup> AudioMixer::GroupOf(std::string_view parameter) const {
    // Names are matched exactly, and the first entry wins if a name is listed twice.
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return found->group;
}

}  // namespace Brackwood
