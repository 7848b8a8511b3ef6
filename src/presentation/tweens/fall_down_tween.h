#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioClip;

/// Marks a part that falls on its own.
class FallPartTween : public Component {
public:
    static void Describe(Type<FallPartTween>&) {}
};

/// Drops its marked parts, or else the whole object, into place with a bounce.
class FallDownTween : public Component {
public:
    static void Describe(Type<FallDownTween>& type);

    /// While a save is being restored it completes at once and moves nothing.
    void PlayFall();
    void PlayFallCompleteInstant();

    float fallHeight = 0.6f;
    Vec2 randomExtraHeight{0, 0.4f};
    Vec2 randomDurationRange{0.5f, 0.9f};
    std::vector<Ref<AudioClip>> bounceSounds;
    bool playOnStart = false;
    bool playOnEnable = false;
    Event<> onFallComplete;

private:
    void OnEnable() override;
    void OnStart() override;
    void Complete();

    bool isAnimating = false;
};

}  // namespace Brackwood
