#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/codec.h"

namespace Brackwood {

class AudioClip;
class AudioSource;

/// A range to draw from. In a file it is `[min, max]`, or one number for both.
struct RangedFloat {
    float Draw() const;

    float minValue = 0;
    float maxValue = 0;
};

template <>
struct Codec<RangedFloat> {
    static void Read(const Node& node, Scope scope, RangedFloat& value);
};

/// A sound that knows how to play itself on the source that it is handed.
class AudioEvent : public Asset {
public:
    static constexpr float kNoOverride = -1;

    static void Describe(Type<AudioEvent>& type);

    virtual void Play(Ref<AudioSource> source, float fadeDuration) = 0;
    virtual void PlayVolume(Ref<AudioSource> source, float fadeDuration, float volumeOverride) = 0;
};

/// Plays at once, or does nothing when the event or the source is missing.
void PlayIfSet(const Ref<AudioEvent>& event, const Ref<AudioSource>& source);

/// Plays one of the clips, if there are any, to its end as a sound effect.
void PlayAnyOnce(const std::vector<Ref<AudioClip>>& clips, float volume = 1);

/// One of several clips, at a random volume and pitch.
class SimpleAudioEvent : public AudioEvent {
public:
    static void Describe(Type<SimpleAudioEvent>& type);

    void Play(Ref<AudioSource> source, float fadeDuration) override;
    /// A fade ignores the override.
    void PlayVolume(Ref<AudioSource> source, float fadeDuration, float volumeOverride) override;
    /// Without a source, stops the first one that this event was played on.
    void Stop(Ref<AudioSource> source);
    /// For bound calls that have no source at hand: plays as a sound effect, at the clip's own pitch.
    void PlayOnce() const;

    std::vector<Ref<AudioClip>> clips;
    RangedFloat volume{1, 1};
    RangedFloat pitch{0.9f, 1.1f};

private:
    Ref<AudioSource> mySource;
};

/// One of several events, chosen by weight. It plays with no fade and no override.
class CompositeAudioEvent : public AudioEvent {
public:
    struct CompositeEntry {
        static void Describe(Type<CompositeEntry>& type);

        Ref<AudioEvent> Event;
        float Weight = 0;
    };

    static void Describe(Type<CompositeAudioEvent>& type);

    void Play(Ref<AudioSource> source, float fadeDuration) override;
    void PlayVolume(Ref<AudioSource> source, float fadeDuration, float volumeOverride) override;

    std::vector<CompositeEntry> Entries;
};

}  // namespace Brackwood
