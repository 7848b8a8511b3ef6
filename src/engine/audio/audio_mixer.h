#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/scene/assets.h"

namespace Brackwood {

template <typename T>
class Type;

/// A data asset that exposes the levels of the mix's groups under names. Levels start at 0 dB; -80 dB is silence.
class AudioMixer : public Asset {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        AudioGroup group = AudioGroup::Master;
    };

    static void Describe(Type<AudioMixer>& type);

    /// Nothing for a name that is not exposed.
    std::optional<float> Level(std::string_view parameter) const;
    /// Answers false for a name that is not exposed.
    bool SetLevel(std::string_view parameter, float decibels);

    std::vector<Parameter> parameters;

private:
    std::optional<AudioGroup> GroupOf(std::string_view parameter) const;
};

}  // namespace Brackwood
