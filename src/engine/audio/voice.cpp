#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/service.h"

namespace Brackwood {

Voice::Voice(Ref<AudioClip> played) : clip(std::move(played)) {
    Service<AudioSystem>().clipStarted.Raise(clip);
}

Voice::Voice(Voice&&) noexcept = default;
Voice& Voice::operator=(Voice&&) noexcept = default;
Voice::~Voice() = default;

void Voice::Seek(float seconds) {
    position = std::clamp(seconds, 0.0f, clip->Length());
    stream.reset();
}

bool Voice::Advance(double seconds, const Controls& controls, const std::shared_ptr<SoundDevice>& device) {
    const double length = clip ? clip->Length() : 0;
    if (length <= 0) return false;

    // The device has the last word on the end, so that a slow frame never cuts a sound short.
    const bool sounding = device ? Sound(controls, device) : controls.loop || position < length;
    position += seconds * controls.pitch;
    position = controls.loop ? std::fmod(position, length) : std::min(position, length);
    return sounding;
}

// The stream is opened only now, with the volume and position that the frame has settled on.
bool Voice::Sound(const Controls& controls, const std::shared_ptr<SoundDevice>& device) {
    if (!stream || stream->Loops() != controls.loop) {
        std::unique_ptr<SoundFile> file = clip->Open();
        if (!file) return false;
        if (position > 0) file->Seek(position);
        stream = std::make_unique<SoundStream>(device, std::move(file), controls.loop);
    }
    return stream->Feed(controls.gain, controls.pitch);
}

}  // namespace Brackwood
