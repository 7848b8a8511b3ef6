#pragma once

namespace Brackwood {

/// The groups of the mix. Music, Sfx and Voices each pass through Master.
enum class AudioGroup { Master, Music, Sfx, Voices };

constexpr const char* EnumNames(AudioGroup) {
    return "Master Music Sfx Voices";
}

inline constexpr int kAudioGroupCount = 4;

}  // namespace Brackwood
