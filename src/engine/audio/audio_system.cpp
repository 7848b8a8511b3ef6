/*
 * Moves every voice on by one frame, for the live sources and then the detached sounds, with
 * decibel levels and volumes folded into one linear gain. Without a device the same path runs with
 * a null pointer, so voices still keep time and end.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"

namespace Brackwood {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;

float ToGain(float decibels) {
    // The floor is cut to a true 0, as the formula would still give 0.0001 at -80; -20 gives 0.1
    // and 0 gives 1.
    return decibels <= AudioSystem::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

/// As std::clamp, but "not a number" gives the low end.
float Limit(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

AudioSystem::AudioSystem() {
    const SoundOutput output = CurrentPlatform().Sound();
    if (output == SoundOutput::None) return;

    device = std::make_shared<SoundDevice>(output);
    if (!device->IsOpen()) {
        Log::Info("[Audio] There is no sound device, so the game plays in silence.");
        device.reset();
    }
    recorded = device && output == SoundOutput::Recorded;
}

void AudioSystem::Update(double realSeconds) {
    for (AudioSource* source : sources.Get()) {
        if (source->IsPlaying()) Advance(*source, realSeconds);
    }
    std::erase_if(detached, [&](Detached& sound) {
        // Pitch and loop keep their defaults of 1 and false, so a detached sound runs out and is
        // erased here.
        return !sound.voice.Advance(realSeconds, {.gain = Gain(AudioGroup::Sfx, sound.volume)}, device);
    });
    // Comes after the voices have been fed, so that the mix holds this frame's gains, pitches and
    // new sounds.
    if (recorded) device->Record(realSeconds, recording);
}

void AudioSystem::PlayDetached(Ref<AudioClip> clip, float volume) {
    detached.push_back({Voice(clip), volume});
}

float AudioSystem::Level(AudioGroup group) const {
    return levels.at(static_cast<size_t>(group));
}

void AudioSystem::SetLevel(AudioGroup group, float decibels) {
    levels.at(static_cast<size_t>(group)) = Limit(decibels, kSilentDecibels, kLoudestDecibels);
}

std::vector<float> AudioSystem::TakeRecording() {
    return std::exchange(recording, {});
}

void AudioSystem::Advance(AudioSource& source, double seconds) {
    const float gain = Gain(source.group, source.volume);
    const float pitch = Limit(source.pitch, kLowestPitch, kHighestPitch);
    if (source.voice && !source.voice->Advance(seconds, {gain, pitch, source.loop}, device)) source.voice.reset();
    // The loop flag is left out on purpose of the controls here: a one-shot ends even on a source
    // that loops.
    std::erase_if(source.oneShots, [&](Voice& shot) { return !shot.Advance(seconds, {gain, pitch}, device); });
}

float AudioSystem::Gain(AudioGroup group, float volume) const {
    // Master's level is applied below for all groups, so the group itself counts as 1. Otherwise a
    // source in Master at -20 would get 0.1 twice, which is 0.01.
    const float groupGain = group == AudioGroup::Master ? 1 : ToGain(Level(group));
    return Limit(volume, 0, 1) * groupGain * ToGain(Level(AudioGroup::Master));
}

}  // namespace Brackwood
