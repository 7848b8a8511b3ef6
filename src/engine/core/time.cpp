/*
 * Holds the clocks in one shared service, which Advance moves on once per frame and the other
 * functions read or, for the scale, set.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/service.h"

namespace Brackwood::Time {
namespace {

struct Clocks {
    double delta = 0;
    double realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
};

}  // namespace

float Delta() {
    return static_cast<float>(Service<Clocks>().delta);
}
float RealDelta() {
    return static_cast<float>(Service<Clocks>().realDelta);
}
double Now() {
    return Service<Clocks>().now;
}
double RealNow() {
    return Service<Clocks>().realNow;
}
std::int64_t Frame() {
    return Service<Clocks>().frame;
}
float Scale() {
    return Service<Clocks>().scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, which halts game time.
    Service<Clocks>().scale = std::max(scale, 0.f);
}

void Advance(double realSeconds) {
    Clocks& clocks = Service<Clocks>();
    clocks.realDelta = realSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.1 * 2 = 0.2 s of game
    // time, while realDelta stays 0.5.
    clocks.delta = std::min<double>(realSeconds, kMaxFrameSeconds) * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;
    ++clocks.frame;
}

}  // namespace Brackwood::Time
