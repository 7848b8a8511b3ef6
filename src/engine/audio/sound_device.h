#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/platform/platform.h"

namespace Brackwood {

/// The current OpenAL context, playing to the speakers or into memory.
class SoundDevice {
public:
    explicit SoundDevice(SoundOutput output);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// False when the machine has no sound.
    bool IsOpen() const { return context != nullptr; }
    /// For SoundOutput::Recorded: mixes that much more and appends it, left and right samples in turn.
    void Record(double seconds, std::vector<float>& recording);

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    double framesOwed = 0;
};

}  // namespace Brackwood
