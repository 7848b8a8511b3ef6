#pragma once

#include "engine/animation/curve.h"
#include "engine/core/component.h"

namespace Brackwood {

class Sprite;

/// The curves of one object. Place, turn and size count from the pose in which the scene left it.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    void RememberRestPose();
    void Apply(float time) const;
    float EndTime() const;

    Ref<SceneObject> target;
    Curve x, y;
    /// Degrees about z.
    Curve rotation;
    Curve scale, scaleX, scaleY;
    Curve alpha;
    /// Stepped: the object is shown from a key of 1, and hidden from a key of 0.
    Curve active;
    /// Stepped: an index into `sprites`.
    Curve frame;
    std::vector<Ref<Sprite>> sprites;

private:
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 restScale{1};
};

struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float at = 0;
    Event<> calls;
};

/// One state of an animator, with the keys that it plays.
struct AnimationClip {
    static void Describe(Type<AnimationClip>& type);

    std::string name;
    /// Seconds; the time of the last key or event unless it is given.
    float length = 0;
    bool loop = false;
    /// The state that follows when this one has played once.
    std::string next;
    /// The trigger that leads to this state.
    std::string trigger;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Brackwood
