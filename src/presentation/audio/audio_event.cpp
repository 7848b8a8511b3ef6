/*
 * Draws a clip, a volume and a pitch at random and starts them on the source that the caller hands
 * in. The simple event does the drawing and sets up the source; the composite one picks an entry
 * by weight and passes the source on, so composites can be nested. `PlayAnyOnce` is a separate
 * path that needs no source.
 */
#include "presentation/audio/audio_event.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {
namespace {

// The list must not be empty, which both callers check first. The index relies on the integer
// range leaving out its upper end: three clips give 0, 1 or 2.
const Ref<AudioClip>& AnyOf(const std::vector<Ref<AudioClip>>& clips) {
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

float RangedFloat::Draw() const {
    return Random::Range(minValue, maxValue);
}

void Codec<RangedFloat>::Read(const Node& node, Scope, RangedFloat& value) {
    // A single 0.8 becomes the range 0.8 to 0.8, so every draw gives the same value.
    const Vec2 ends = node.IsScalar() ? Vec2(Decode<float>(node)) : Decode<Vec2>(node);
    value = {ends.x, ends.y};
}

void AudioEvent::Describe(Type<AudioEvent>& type) {
    type.Operation("Play", &AudioEvent::Play).Operation("PlayVolume", &AudioEvent::PlayVolume);
}

void PlayIfSet(const Ref<AudioEvent>& event, const Ref<AudioSource>& source) {
    if (event && source) event->Play(source, 0);
}

void PlayAnyOnce(const std::vector<Ref<AudioClip>>& clips, float volume) {
    if (!clips.empty()) PlayClipOnce(AnyOf(clips), volume);
}

void SimpleAudioEvent::Describe(Type<SimpleAudioEvent>& type) {
    using Self = SimpleAudioEvent;
    type.Base<AudioEvent>()
        .Field("clips", &Self::clips)
        .Field("volume", &Self::volume)
        .Field("pitch", &Self::pitch)
        .Operation("Stop", &Self::Stop)
        .Operation("PlayOnce", &Self::PlayOnce);
}

void SimpleAudioEvent::Play(Ref<AudioSource> source, float fadeDuration) {
    PlayVolume(source, fadeDuration, kNoOverride);
}

void SimpleAudioEvent::PlayVolume(Ref<AudioSource> source, float fadeDuration, float volumeOverride) {
    if (clips.empty()) return;
    if (!mySource) mySource = source;

    source->SetEnabled(true);
    source->SetClip(AnyOf(clips));
    if (fadeDuration > 0) {
        source->volume = 0;
        // An older tween on this source is killed before the new fade starts, or the two would
        // both write its volume.
        Tweens::Kill(source);
        Tweens::Float(source, source->volume, volume.Draw(), fadeDuration);
    } else {
        // Only the exact marker value asks for a draw, so an override of 0 is a real one and plays
        // silently.
        source->volume = volumeOverride == kNoOverride ? volume.Draw() : volumeOverride;
    }
    source->pitch = pitch.Draw();
    source->Play();
    // A looping sound starts at a random point, so several sources with the same clip do not run
    // in step.
    if (source->loop) source->SetPosition(Random::Range(0.f, source->Clip()->Length()));
}

void SimpleAudioEvent::Stop(Ref<AudioSource> source) {
    if (const auto playing = source ? source : mySource) playing->Stop();
}

void SimpleAudioEvent::PlayOnce() const {
    PlayAnyOnce(clips, volume.Draw());
}

void CompositeAudioEvent::CompositeEntry::Describe(Type<CompositeEntry>& type) {
    type.Required("Event", &CompositeEntry::Event).Field("Weight", &CompositeEntry::Weight);
}

void CompositeAudioEvent::Describe(Type<CompositeAudioEvent>& type) {
    type.Base<AudioEvent>().Field("Entries", &CompositeAudioEvent::Entries);
}

void CompositeAudioEvent::Play(Ref<AudioSource> source, float /*fadeDuration*/) {
    float total = 0;
    for (const CompositeEntry& entry : Entries) total += entry.Weight;

    // Walks the entries, taking each weight off the draw until it fits. With weights 1 and 3, a
    // draw of 2.5 passes the first, becomes 1.5 and picks the second, which wins three times in
    // four. With no entries nothing plays.
    float draw = Random::Range(0.f, total);
    for (const CompositeEntry& entry : Entries) {
        if (draw <= entry.Weight) return PlayIfSet(entry.Event, source);
        draw -= entry.Weight;
    }
}

void CompositeAudioEvent::PlayVolume(Ref<AudioSource> source, float fadeDuration, float /*volumeOverride*/) {
    Play(source, fadeDuration);
}

}  // namespace Brackwood
