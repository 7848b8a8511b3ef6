#pragma once

#include "interaction/interactables/drags/rail_drag.h"

namespace Brackwood {

class AudioSource;
class SimpleAudioEvent;

/// A lockbox's notched slider. It reports a new index through `onInteractableComplete` alone.
class IndexSliderInteractable : public RailDrag {
public:
    static void Describe(Type<IndexSliderInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    /// It glides there.
    void SetIndex(int index);
    std::string FindFault() const override;

    int options = 6;
    int CurrentIndex = 0;
    bool updateOnChange = true;
    /// A tap steps it on to the next stop.
    bool moveWhenTap = false;
    /// How far it stretches beyond its ends.
    float extendRange = 0;
    /// Plays on the object's first audio source, as loud as the slider is fast.
    Ref<SimpleAudioEvent> loopSound;
    bool clickWhenHittingLimit = false;
    /// Plays on its second.
    Ref<SimpleAudioEvent> blockSoundEvent;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ClickAtLimit();
    void ShowValue() const;
    Detents GetDetents() const { return {options}; }

    Ref<AudioSource> myAudio;
    Ref<AudioSource> myOtherAudio;
    /// Pressed, whether or not it may be moved.
    bool isInteracting = false;
    bool hastHitLimit = false;
    int startIndex = 0;
    /// When the press began.
    double timeSinceTap = 0;
};

}  // namespace Brackwood
