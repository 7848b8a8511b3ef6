#pragma once

#include "engine/localisation/localised_string.h"

namespace Brackwood {

class AudioClip;

/// Where the speech bubble's pointer leans.
enum class E_TalkDirection { none, left, down, right };
constexpr const char* EnumNames(E_TalkDirection) {
    return "none left down right";
}

/// One spoken line.
struct TalkStruct {
    static constexpr int kAnyProgression = -1;

    static void Describe(Type<TalkStruct>& type);

    /// How long the line lasts: its `Duration`, else its clip's length, else the time to read `text`.
    float SecondsFor(std::string_view text) const;

    LocalisedString TalkLocalizedLingo;
    Ref<AudioClip> TalkAudio;
    E_TalkDirection TalkDirection = E_TalkDirection::down;
    int ProgressionRequirement = 0;
    /// The conversation stays at this line.
    bool Repeated = false;
    bool HasBeenPlayed = false;
    float Duration = 0;
    /// The next line follows without a tap.
    bool AutoProgress = false;
};

}  // namespace Brackwood
