/*
 * Opens the default output or a loopback device, whose mix is made only when Record asks for it,
 * and makes its context current for the OpenAL calls of the sound streams.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_file.h"

namespace Brackwood {
namespace {

// clang-format off
constexpr auto kRecordingFormat = std::to_array<ALCint>({
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioSystem::kRecordingRate,
    0,
});
// clang-format on

}  // namespace

SoundDevice::SoundDevice(SoundOutput output) {
    const bool recorded = output == SoundOutput::Recorded;
    device = recorded ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device == nullptr) return;
    context = alcCreateContext(device, recorded ? kRecordingFormat.data() : nullptr);
    alcMakeContextCurrent(context);
}

SoundDevice::~SoundDevice() {
    // The order matters: a context should not be current when it is destroyed, and a device closes
    // only once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
}

void SoundDevice::Record(double seconds, std::vector<float>& recording) {
    // The fraction of a frame is carried over, so that rounding never adds up to drift: 1/64 s is
    // 689.0625 frames, so 689 are mixed and 0.0625 stays owed.
    framesOwed += seconds * AudioSystem::kRecordingRate;
    const auto frames = static_cast<ALCsizei>(framesOwed);
    framesOwed -= frames;

    const size_t end = recording.size();
    recording.resize(end + static_cast<size_t>(frames) * SoundFile::kChannels);
    alcRenderSamplesSOFT(device, recording.data() + end, frames);
}

}  // namespace Brackwood
