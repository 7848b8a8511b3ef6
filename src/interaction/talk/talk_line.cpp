/*
 * Describes a spoken line to the type system and works out how long it lasts.
 */
#include "interaction/talk/talk_line.h"

#include <algorithm>
#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kSecondsPerCharacter = 0.07f;

// UTF-8 continuation bytes have the top bits 10 and are skipped: é is C3 A9, and only C3 counts.
bool BeginsCharacter(unsigned char utf8Byte) {
    return (utf8Byte & 0xC0) != 0x80;
}

}  // namespace

void TalkStruct::Describe(Type<TalkStruct>& type) {
    using Self = TalkStruct;
    type.Field("TalkLocalizedLingo", &Self::TalkLocalizedLingo)
        .Field("TalkAudio", &Self::TalkAudio)
        .Field("TalkDirection", &Self::TalkDirection)
        .Field("ProgressionRequirement", &Self::ProgressionRequirement)
        .Field("Repeated", &Self::Repeated)
        .Field("HasBeenPlayed", &Self::HasBeenPlayed)
        .Field("Duration", &Self::Duration)
        .Field("AutoProgress", &Self::AutoProgress);
}

float TalkStruct::SecondsFor(std::string_view text) const {
    // Zero means unset. Without a clip either, 20 characters take 20 * 0.07 = 1.4 seconds.
    if (Duration != 0) return Duration;
    if (TalkAudio) return TalkAudio->Length();
    return kSecondsPerCharacter * static_cast<float>(std::ranges::count_if(text, BeginsCharacter));
}

}  // namespace Brackwood
