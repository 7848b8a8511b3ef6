#pragma once

#include "engine/animation/animation_clip.h"

namespace Brackwood {

/// An animation controller: it plays one of its states at a time, the first whenever its object is shown.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    /// The application's step.
    static void UpdateAll();

    void Play(const std::string& stateName);
    /// `normalisedTime` is 0 at the start and 1 at the end. The events before it are passed over, at 1 all of them.
    void PlayAt(const std::string& stateName, float normalisedTime);
    /// At the animator's next step, the state with this trigger starts.
    void SetTrigger(const std::string& trigger);
    /// Steps it by hand; by 0 to show the current pose at once.
    void Advance(float seconds);
    /// Null without states.
    const AnimationClip* CurrentState() const;

    std::string FindFault() const override;

    std::vector<AnimationClip> states;
    float speed = 1;

private:
    void OnCreate() override;
    void OnDisable() override;
    int IndexOf(const std::string& stateName) const;
    void Enter(int state, float startTime);
    void RaiseEventsUpTo(float end);

    int current = 0;
    int triggered = -1;
    float time = 0;
    /// Events up to here have been raised in this pass.
    float raisedUpTo = -1;
    bool posedAtEnd = false;
    /// Counts the changes of state, so that a step notices one that an event has made.
    int entries = 0;
};

}  // namespace Brackwood
