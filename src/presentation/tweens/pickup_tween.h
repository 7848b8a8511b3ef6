#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioClip;

/// Marks a part that lifts on its own.
class PickupPartTween : public Component {
public:
    static void Describe(Type<PickupPartTween>&) {}
};

/// Marks the shadow of a thing that lifts.
class PickupShadowTween : public Component {
public:
    static void Describe(Type<PickupShadowTween>&) {}
};

/// The lift of an item that is being picked up: of its marked parts, or else of the whole object.
class PickupTween : public Component {
public:
    static void Describe(Type<PickupTween>& type);

    void PlayPickup();

    float moveUpDistance = 0.5f;
    float moveDuration = 0.7f;
    /// The most that a part lifts.
    float partMoveDistance = 1;
    Vec2 randomDurationRange{0.5f, 0.9f};
    std::vector<Ref<AudioClip>> whooshSounds;
    bool reverseDirection = false;
    Event<> onPickupComplete;

private:
    void OnDisable() override;
    void Complete();
    void HideShadow() const;

    bool isAnimating = false;
    Ref<SceneObject> shadowGO;
};

}  // namespace Brackwood
