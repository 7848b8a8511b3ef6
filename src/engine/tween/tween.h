#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/ease.h"

namespace Brackwood {

enum class LoopType { Restart, Yoyo, Incremental };
constexpr const char* EnumNames(LoopType) {
    return "Restart Yoyo Incremental";
}

inline constexpr int kEndless = -1;

enum class RotateMode { ShortestWay, WholeTurns };

class Timeline;

/// A handle to a tween or a sequence, which plays from the moment it is made. All may be called on an empty or
/// finished handle, to no effect. Set a tween up before it goes into a sequence.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// `count` passes in all, or `kEndless`.
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The goal counts from the start value.
    const Tween& SetRelative(bool relative = true) const;
    const Tween& SetRealTime(bool realTime = true) const;
    /// Playback speed; may change while it plays.
    const Tween& SetSpeed(float speed) const;
    /// It stays active once it is complete, until it is killed.
    const Tween& SetKeptAlive() const;

    // A callback is a member function of `owner` or any function; it is not called once `owner` is destroyed.
    template <class Owner, class Handler>
    const Tween& OnStart(Owner* owner, Handler handler) const {
        return Listen(Moment::Start, owner, handler);
    }
    template <class Owner, class Handler>
    const Tween& OnUpdate(Owner* owner, Handler handler) const {
        return Listen(Moment::Update, owner, handler);
    }
    /// At the end of every pass.
    template <class Owner, class Handler>
    const Tween& OnLoop(Owner* owner, Handler handler) const {
        return Listen(Moment::Loop, owner, handler);
    }
    template <class Owner, class Handler>
    const Tween& OnComplete(Owner* owner, Handler handler) const {
        return Listen(Moment::Complete, owner, handler);
    }

    bool IsActive() const;
    bool IsPlaying() const;
    /// With `complete` it first jumps to its end and runs the callbacks on the way; an endless one has no end.
    void Kill(bool complete = false) const;
    /// `co_await tween.Finished()`: until it is complete or killed.
    Wait Finished() const;

    enum class Moment { Start, Update, Loop, Complete };

protected:
    friend class Sequence;

    std::shared_ptr<Timeline> timeline;

private:
    template <class Owner, class Handler>
    const Tween& Listen(Moment moment, Owner* owner, Handler handler) const {
        if (timeline) Callbacks(moment).Add(owner, handler);
        return *this;
    }
    Event<>& Callbacks(Moment moment) const;
};

/// Tweens, pauses and callbacks on one timeline. Its callbacks and it end with the owner that it was made for.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Ref<Object>& owner);

    /// Starts when all that is in the sequence has ended.
    const Sequence& Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float atSeconds, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> callback) const;
    const Sequence& InsertCallback(float atSeconds, std::function<void()> callback) const;
    /// The length of one pass so far.
    float Duration() const;
};

/// The makers of tweens. Each reads its start value when it begins to move, and ends with its target.
namespace Tweens {

Tween Value(const Ref<Object>& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 goal,
            float seconds);
Tween Float(const Ref<Object>& target, std::function<float()> get, std::function<void(float)> set, float goal,
            float seconds);
/// `value` must be a member of `target`.
Tween Float(const Ref<Object>& target, float& value, float goal, float seconds);
Tween Vector(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 goal,
             float seconds);
Tween Colour(const Ref<Object>& target, std::function<Color()> get, std::function<void(Color)> set, Color goal,
             float seconds);

Tween Move(const Ref<SceneObject>& object, Vec3 goal, float seconds);
Tween MoveY(const Ref<SceneObject>& object, float goal, float seconds);
Tween LocalMove(const Ref<SceneObject>& object, Vec3 goal, float seconds);
Tween LocalMoveX(const Ref<SceneObject>& object, float goal, float seconds);
Tween LocalMoveY(const Ref<SceneObject>& object, float goal, float seconds);
Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::ShortestWay);
Tween LocalRotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds,
                  RotateMode mode = RotateMode::ShortestWay);
Tween Scale(const Ref<SceneObject>& object, Vec3 goal, float seconds);
Tween ScaleX(const Ref<SceneObject>& object, float goal, float seconds);
Tween ScaleY(const Ref<SceneObject>& object, float goal, float seconds);

/// Jolts the local position `vibrato` times a second and comes back to it. Each jolt leads away from the last, give or
/// take `randomness` degrees.
Tween ShakePosition(const Ref<SceneObject>& object, float seconds, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
/// Swings the local rotation out by `degrees` and lets it die down; `elasticity` 0..1 is how far it swings back.
Tween PunchRotation(const Ref<SceneObject>& object, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
/// Along a smooth curve from where the object stands through the world positions, at an even pace.
Tween Path(const Ref<SceneObject>& object, std::vector<Vec3> waypoints, float seconds);

/// For anything with a `color` field.
template <class T>
Tween Tint(const Ref<T>& target, Color goal, float seconds) {
    Color* color = &target->color;
    return Colour(
        target, [color] { return *color; }, [color](Color now) { *color = now; }, goal, seconds);
}

template <class T>
Tween Fade(const Ref<T>& target, float alpha, float seconds) {
    return Float(target, target->color.a, alpha, seconds);
}

/// On game time unless `SetRealTime` follows.
Tween DelayedCall(const Ref<Object>& owner, float seconds, std::function<void()> callback);

/// Kills every tween and sequence of `target` that is not part of a sequence.
void Kill(const Ref<Object>& target, bool complete = false);

/// The application's step.
void Update();

}  // namespace Tweens

}  // namespace Brackwood
