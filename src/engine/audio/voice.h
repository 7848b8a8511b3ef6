#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace Brackwood {

class SoundDevice;
class SoundStream;

/// One playing of a clip. It keeps time whether or not there is a device to hear it on.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    explicit Voice(Ref<AudioClip> played);
    Voice(Voice&&) noexcept;
    Voice& operator=(Voice&&) noexcept;
    ~Voice();

    float Position() const { return static_cast<float>(position); }
    void Seek(float seconds);
    /// Plays on for one frame. Answers false once it has ended.
    bool Advance(double seconds, const Controls& controls, const std::shared_ptr<SoundDevice>& device);

private:
    bool Sound(const Controls& controls, const std::shared_ptr<SoundDevice>& device);

    Ref<AudioClip> clip;
    double position = 0;
    std::unique_ptr<SoundStream> stream;
};

}  // namespace Brackwood
