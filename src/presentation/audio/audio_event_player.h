#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioEvent;
class AudioSource;

/// Plays one event on request, perhaps by chance or late, and cuts it off when the view changes.
class AudioEventPlayer : public Component {
public:
    static void Describe(Type<AudioEventPlayer>& type);

    void PlayInteractionAudio();
    /// A delayed play ignores the override. Scenes call this one as "PlayInteractionAudioAtVolume".
    void PlayInteractionAudio(float volumeOverride);

    Ref<AudioEvent> myAudioEvent;
    /// Left empty, it is the one on this object.
    Ref<AudioSource> myAudioSource;
    float fadeDuration = 0;
    bool stopOnViewSwitch = true;
    float chanceToTrigger = 1;
    float audioDelay = 0;

private:
    Routine PlayLater();
    void WatchView();
    void ChangedView();

    RoutineHandle audioRoutine;
};

/// Repeats the sound of the `AudioEventPlayer` on its object for ever.
class BroomAudioPlayer : public Component {
public:
    static void Describe(Type<BroomAudioPlayer>& type);

private:
    void OnStart() override;
    Routine Sweep();

    Ref<AudioEventPlayer> myAudioPlayer;
};

}  // namespace Brackwood
