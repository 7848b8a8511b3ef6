/*
 * Opens a file through libsndfile, refuses what it cannot play, and reads it as stereo floats,
 * widening mono in place.
 */
#include "engine/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace Brackwood {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    const auto fail = [&path](const char* reason) {
        throw std::runtime_error(fmt::format("Could not read the sound {}: {}", path.string(), reason));
    };
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) fail(sf_strerror(nullptr));
    // Past this check there is at least one frame, which Seek needs for its upper bound of frames
    // - 1.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) fail("It is empty or cut short.");
    if (info.channels > 2) fail("It has more than two channels.");
    frames = info.frames;
    sampleRate = info.samplerate;
    mono = info.channels == 1;
}

void SoundFile::Seek(double seconds) {
    sf_seek(file.get(), std::clamp<sf_count_t>(static_cast<sf_count_t>(seconds * sampleRate), 0, frames - 1), SEEK_SET);
}

size_t SoundFile::Read(std::span<float> samples) {
    // Room is counted in stereo frames, so a mono read fills at most half of the span and leaves
    // space to widen.
    const auto room = static_cast<sf_count_t>(samples.size() / kChannels);
    const auto count = static_cast<size_t>(std::max<sf_count_t>(sf_readf_float(file.get(), samples.data(), room), 0));
    if (mono) {
        // Goes backwards since frame n spreads to 2n and 2n + 1: mono a, b becomes a, a, b, b,
        // while from the front the copy of a would overwrite b.
        for (size_t frame = count; frame-- > 0;) samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
    }
    return count * kChannels;
}

}  // namespace Brackwood
