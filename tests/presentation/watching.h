#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "support/test_game.h"

namespace Brackwood {

/// The least and the most that a value has been.
struct Span {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();

    void Take(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

/// Runs the game for a while and looks at a value after every frame.
inline Span Watch(TestGame& game, double seconds, const std::function<float()>& value) {
    Span span;
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        game.Step();
        span.Take(value());
    }
    return span;
}

/// Counts how often an event is raised.
class RaiseCount : public Object {
public:
    explicit RaiseCount(Event<>& event) {
        event.Add(this, [this] { ++count; });
    }

    int count = 0;
};

inline float Tilt(const Ref<SceneObject>& object) {
    return DeltaAngle(0, object->LocalEulerAngles().z);
}

MATCHER_P2(Spans, least, most, "") {
    *result_listener << "which ran from " << arg.least << " to " << arg.most;
    const double slack = 0.1 * (most - least) + 1e-4;
    return arg.least >= least - 1e-3 && arg.least <= least + slack && arg.most <= most + 1e-3 &&
           arg.most >= most - slack;
}

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.02f;
}

}  // namespace Brackwood
