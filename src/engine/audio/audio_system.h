#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/audio/voice.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

namespace Brackwood {

class AudioSource;
class SoundDevice;

/// Plays on all that is sounding, once a frame. Reach it with `Service<AudioSystem>()`.
class AudioSystem {
public:
    static constexpr float kSilentDecibels = -80;
    static constexpr float kLoudestDecibels = 20;
    static constexpr int kRecordingRate = 44100;

    /// Opens the platform's sound output, if it has one.
    AudioSystem();

    void Update(double realSeconds);
    void PlayDetached(Ref<AudioClip> clip, float volume);

    float Level(AudioGroup group) const;
    void SetLevel(AudioGroup group, float decibels);

    /// With SoundOutput::Recorded, the mix since the last call: left and right samples in turn.
    std::vector<float> TakeRecording();

    Event<Ref<AudioClip>> clipStarted;

private:
    struct Detached {
        Voice voice;
        float volume = 1;
    };

    void Advance(AudioSource& source, double seconds);
    float Gain(AudioGroup group, float volume) const;

    std::shared_ptr<SoundDevice> device;
    bool recorded = false;
    std::vector<float> recording;
    std::array<float, kAudioGroupCount> levels{};
    LiveList<AudioSource> sources;
    std::vector<Detached> detached;
};

}  // namespace Brackwood
