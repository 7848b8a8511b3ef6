/*
 * Builds the ready-made tweens for numbers, vectors, colours and the transform of scene objects.
 * The makers bring their property down to a getter and a setter of one Vec4, which a ValueTimeline
 * drives and Timeline::Play starts. Transform makers go through OfTransform for a whole vector or
 * OfAxis for one component. Shakes, punches and paths put their own shape function on the
 * timeline, which works out the value from the start and the progress and ignores the goal.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>
#include <optional>

#include "engine/core/random.h"
#include "engine/tween/timeline.h"

namespace Brackwood::Tweens {
namespace {

// A path through a start and three waypoints has 3 legs, so it holds 3 * 16 + 1 = 49 samples.
constexpr int kSamplesPerPathLeg = 16;

// Returns the timeline unplayed, so that a caller can still set its angle mode or its shape before
// handing it to Timeline::Play.
template <class Getter>
std::shared_ptr<ValueTimeline> OfTransform(const Ref<SceneObject>& object, Getter get, void (SceneObject::*set)(Vec3),
                                           Vec3 goal, float seconds) {
    // The closures hold a plain pointer and keep nothing alive; the object itself goes to the
    // timeline as its target.
    SceneObject* target = &*object;
    return std::make_shared<ValueTimeline>(
        object, [=] { return Vec4((target->*get)(), 0); }, [=](Vec4 value) { (target->*set)(Vec3(value)); },
        Vec4(goal, 0), seconds);
}

// Unlike OfTransform, this returns a tween that is already playing, because Float ends in
// Timeline::Play.
template <class Getter>
Tween OfAxis(const Ref<SceneObject>& object, Getter get, void (SceneObject::*set)(Vec3), int axis, float goal,
             float seconds) {
    SceneObject* target = &*object;
    const auto setAxis = [=](float value) {
        // Reads the whole vector afresh at every write, so that tweens of two different axes can
        // run together without undoing each other's component.
        Vec3 whole = (target->*get)();
        whole[axis] = value;
        (target->*set)(whole);
    };
    return Float(
        object, [=] { return (target->*get)()[axis]; }, setAxis, goal, seconds);
}

Tween Turn(std::shared_ptr<ValueTimeline> timeline, RotateMode mode) {
    // Has to be set before Play, which takes the timeline over.
    timeline->shortestAngles = mode == RotateMode::ShortestWay;
    return Timeline::Play(std::move(timeline));
}

/// Leaves the start value for each offset in turn, and comes back to it.
Tween Jolt(std::shared_ptr<ValueTimeline> timeline, std::vector<Vec3> offsets) {
    // The zero at each end makes the motion begin and finish at the start value. Offsets a and b
    // become 0, a, b, 0, which is three legs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    // Progress stays linear over the whole, so each leg gets the same share of time; the easing is
    // applied within each leg instead.
    timeline->ease = Ease::Linear;
    timeline->shape = [offsets = std::move(offsets)](Vec4 start, Vec4, float progress) {
        const float along = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 with four offsets, along is 3 and leg 3 would have no end point. The limit
        // keeps leg at 2, with inLeg at 1. The two added zeros guarantee a size of at least 2.
        const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
        const float inLeg = Evaluate(Ease::OutQuad, along - static_cast<float>(leg));
        return start + Vec4(Lerp(offsets[leg], offsets[leg + 1], inLeg), 0);
    };
    return Timeline::Play(std::move(timeline));
}

// One less than the number of legs, since Jolt adds the leg that returns. Half a second at a
// vibrato of 10 gives 5 - 1 = 4 offsets, hence 5 legs of 0.1 seconds. The result is at least 1, so
// callers may divide by it.
int JoltCount(float seconds, int vibrato) {
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2) - 1;
}

/// A smooth curve through points, measured so that it can be walked at an even pace.
class Track {
public:
    // Needs at least one point. Samples and distances grow together, each distance being the
    // length of the curve up to its sample; a single point gives no legs, and At then returns that
    // point.
    explicit Track(const std::vector<Vec3>& points) : samples{points.front()}, distances{0} {
        const int last = static_cast<int>(points.size()) - 1;
        // The spline needs a neighbour on either side of a leg, so the first and last points stand
        // in for those beyond the ends.
        const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
        for (int leg = 0; leg < last; ++leg) {
            // Starts at 1 because the previous leg, or the initial sample, has already supplied
            // the point at t = 0. At t = 1 the curve meets the next waypoint exactly.
            for (int step = 1; step <= kSamplesPerPathLeg; ++step) {
                const float t = static_cast<float>(step) / kSamplesPerPathLeg;
                const Vec3 sample = glm::catmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t);
                distances.push_back(distances.back() + glm::distance(samples.back(), sample));
                samples.push_back(sample);
            }
        }
    }

    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * distances.back();
        // Finds the first sample strictly farther than the distance, so the segment before it has
        // a length above zero even where waypoints coincide. With distances 0, 2, 6 and progress
        // 0.5, the distance is 3, next is 2, and the result lies a quarter of the way from sample
        // 1 to sample 2.
        const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        // At the full distance no sample lies farther, so next is one past the end.
        if (next == samples.size()) return samples.back();
        return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};

}  // namespace

Tween Value(const Ref<Object>& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 goal,
            float seconds) {
    return Timeline::Play(std::make_shared<ValueTimeline>(&*target, std::move(get), std::move(set), goal, seconds));
}

Tween Float(const Ref<Object>& target, std::function<float()> get, std::function<void(float)> set, float goal,
            float seconds) {
    // The number fills all four components, in the goal as well, and only x is read back.
    return Value(
        target, [get = std::move(get)] { return Vec4(get()); }, [set = std::move(set)](Vec4 value) { set(value.x); },
        Vec4(goal), seconds);
}

// The tween keeps a reference to the value, which must therefore live as long as the tween may
// run.
Tween Float(const Ref<Object>& target, float& value, float goal, float seconds) {
    return Float(
        target, [&value] { return value; }, [&value](float now) { value = now; }, goal, seconds);
}

Tween Vector(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 goal,
             float seconds) {
    return Value(
        target, [get = std::move(get)] { return Vec4(get(), 0); },
        [set = std::move(set)](Vec4 value) { set(Vec3(value)); }, Vec4(goal, 0), seconds);
}

Tween Colour(const Ref<Object>& target, std::function<Color()> get, std::function<void(Color)> set, Color goal,
             float seconds) {
    // Static, so that the getter below can use it without capturing it.
    static constexpr auto kPack = [](Color c) { return Vec4(c.r, c.g, c.b, c.a); };
    return Value(
        target, [get = std::move(get)] { return kPack(get()); },
        [set = std::move(set)](Vec4 v) {
            set({v.x, v.y, v.z, v.w});
        },
        kPack(goal), seconds);
}

Tween Move(const Ref<SceneObject>& object, Vec3 goal, float seconds) {
    return Timeline::Play(OfTransform(object, &SceneObject::Position, &SceneObject::SetPosition, goal, seconds));
}

Tween MoveY(const Ref<SceneObject>& object, float goal, float seconds) {
    return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 1, goal, seconds);
}

Tween LocalMove(const Ref<SceneObject>& object, Vec3 goal, float seconds) {
    return Timeline::Play(
        OfTransform(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, goal, seconds));
}

Tween LocalMoveX(const Ref<SceneObject>& object, float goal, float seconds) {
    return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, goal, seconds);
}

Tween LocalMoveY(const Ref<SceneObject>& object, float goal, float seconds) {
    return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, goal, seconds);
}

Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(OfTransform(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, degrees, seconds), mode);
}

Tween LocalRotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(
        OfTransform(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, degrees, seconds), mode);
}

Tween Scale(const Ref<SceneObject>& object, Vec3 goal, float seconds) {
    return Timeline::Play(OfTransform(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, goal, seconds));
}

Tween ScaleX(const Ref<SceneObject>& object, float goal, float seconds) {
    return OfAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, goal, seconds);
}

Tween ScaleY(const Ref<SceneObject>& object, float goal, float seconds) {
    return OfAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, goal, seconds);
}

Tween ShakePosition(const Ref<SceneObject>& object, float seconds, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    const int count = JoltCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float heading = Random::Range(0.f, 360.f);
    // With fadeOut and a count of 4, the strengths are 1, 0.75, 0.5 and 0.25 of the full one.
    for (int jolt = 0; jolt < count; ++jolt) {
        const float left = fadeOut ? 1 - static_cast<float>(jolt) / static_cast<float>(count) : 1;
        // Turns a vector along x about the z axis, so the shake stays in the local xy plane.
        offsets.push_back(FromEuler({0, 0, heading}) * Vec3(strength * left, 0, 0));
        // Each jolt goes roughly opposite to the last one. With a randomness of 0 the object
        // swings to and fro on one line.
        heading += 180 + Random::Range(-randomness, randomness);
    }
    return Jolt(OfTransform(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, {}, seconds),
                std::move(offsets));
}

Tween PunchRotation(const Ref<SceneObject>& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    const int count = JoltCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < count; ++swing) {
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(count);
        // Even swings go the full way and odd ones go back past the start, scaled by elasticity.
        // For 10 degrees, a count of 4 and an elasticity of 0.5, the offsets are 10, -3.75, 5 and
        // -1.25. An elasticity of 0 only returns to the start between swings.
        offsets.push_back(degrees * left * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Jolt(OfTransform(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, {}, seconds),
                std::move(offsets));
}

Tween Path(const Ref<SceneObject>& object, std::vector<Vec3> waypoints, float seconds) {
    auto timeline = OfTransform(object, &SceneObject::Position, &SceneObject::SetPosition, {}, seconds);
    timeline->shape = [points = std::move(waypoints), track = std::optional<Track>()](Vec4 start, Vec4,
                                                                                      float progress) mutable {
        // The curve has to begin at the start value, which is first known when the shape is
        // called. It is built then and kept for later calls, which is why the lambda is mutable.
        if (!track) {
            // This also keeps the list from being empty, as Track requires; without waypoints the
            // object stays where it is.
            points.insert(points.begin(), Vec3(start));
            track.emplace(points);
        }
        return Vec4(track->At(progress), 0);
    };
    return Timeline::Play(std::move(timeline));
}

}  // namespace Brackwood::Tweens
