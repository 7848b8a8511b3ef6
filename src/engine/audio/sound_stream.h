#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound_file.h"

namespace Brackwood {

class SoundDevice;

/// Feeds a file to the device, decoding about a second and a half ahead of what is heard.
class SoundStream {
public:
    SoundStream(std::shared_ptr<SoundDevice> output, std::unique_ptr<SoundFile> opened, bool loop);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    bool Loops() const { return loops; }
    /// Call once a frame. Answers false when all has been heard.
    bool Feed(float gain, float pitch);

private:
    static constexpr size_t kBuffers = 8;
    static constexpr size_t kBufferSamples = 8192 * SoundFile::kChannels;

    void Enqueue(ALuint buffer);
    ALint Ask(ALenum property) const;

    std::shared_ptr<SoundDevice> device;  ///< Kept open for as long as its source exists.
    std::unique_ptr<SoundFile> file;
    bool loops;
    ALuint source = 0;
    std::array<ALuint, kBuffers> buffers{};
    std::vector<float> samples = std::vector<float>(kBufferSamples);
};

}  // namespace Brackwood
