#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioEvent;
class AudioSource;
class InteractableBase;

/// A looping sound that is as loud as something is being moved fast.
class LoopingAudioEventPlayer : public Component {
public:
    static void Describe(Type<LoopingAudioEventPlayer>& type);

    /// The loop starts silent.
    void StartLoopingAudio();
    void StopLoopingAudio();
    /// Takes the arguments of a drag's value event; only the change of the value counts.
    void UpdateAudioSource(Ref<InteractableBase> interactable, float lerpValue);

    Ref<AudioEvent> myAudioEvent;
    Ref<AudioSource> myAudioSource;
    float fadeDuration = 0;
    float volumeMultiplier = 10;
    float fadeOutMultiplier = 0.1f;

private:
    static constexpr float kUnset = -1;

    void OnUpdate() override;

    float currentVolumeValue = kUnset;
    float goalVolumeValue = kUnset;
    float previousValue = kUnset;
    bool isStoppingAudio = false;
};

}  // namespace Brackwood
