#include "engine/audio/sound_stream.h"

#include <AL/alext.h>

namespace Brackwood {
namespace {

constexpr float kLargestGain = 10;

}  // namespace

SoundStream::SoundStream(std::shared_ptr<SoundDevice> output, std::unique_ptr<SoundFile> opened, bool loop)
    : device(std::move(output)), file(std::move(opened)), loops(loop) {
    alGenSources(1, &source);
    alGenBuffers(kBuffers, buffers.data());
    // Nothing in the game has a place in space, so left and right go straight to the speakers.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kLargestGain);
    for (const ALuint buffer : buffers) Enqueue(buffer);
}

SoundStream::~SoundStream() {
    alDeleteSources(1, &source);
    alDeleteBuffers(kBuffers, buffers.data());
}

bool SoundStream::Feed(float gain, float pitch) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);

    // Asked first: a source that ran dry after the refill would otherwise play its spent buffers again.
    const bool running = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint spent = Ask(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Enqueue(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    if (!running) alSourcePlay(source);
    return true;
}

void SoundStream::Enqueue(ALuint buffer) {
    size_t filled = file->Read(samples);
    while (loops && filled < samples.size()) {
        file->Seek(0);
        const size_t more = file->Read(std::span(samples).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return;

    const auto bytes = static_cast<ALsizei>(filled * sizeof(float));
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), bytes, file->SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
}

ALint SoundStream::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace Brackwood
