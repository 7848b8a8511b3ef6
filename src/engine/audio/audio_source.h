#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace Brackwood {

class AudioSystem;

/// Plays one clip at a time, and any number of one-shots over it, in real time. Disabling or hiding it stops them all.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning. Does nothing without a clip, or while disabled or hidden.
    void Play();
    /// Plays a clip once at this source's volume, pitch and group, leaving its own clip alone.
    void PlayOneShot(Ref<AudioClip> shot);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is playing.
    bool IsPlaying() const { return voice || !oneShots.empty(); }

    Ref<AudioClip> Clip() const { return clip; }
    /// A source that is playing goes on with the new clip, from its beginning.
    void SetClip(Ref<AudioClip> newClip);

    /// Seconds into the clip; 0 while it is not playing.
    float Position() const;
    /// Has an effect only while the clip is playing.
    void SetPosition(float seconds);

    /// Heard as clamped to 0..1.
    float volume = 1;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    AudioGroup group = AudioGroup::Sfx;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    Ref<AudioClip> clip;
    std::optional<Voice> voice;
    std::vector<Voice> oneShots;
};

/// Plays a sound effect to its end, whatever becomes of the object that asked for it.
void PlayClipOnce(Ref<AudioClip> clip, float volume = 1);

}  // namespace Brackwood
