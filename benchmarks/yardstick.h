#pragma once

#include <benchmark/benchmark.h>

#include "bare_room.h"
#include "engine/application.h"
#include "engine/platform/simulated_platform.h"

namespace Brackwood {

/// A running game whose frames are measured against the bare reference room.
class Yardstick {
public:
    Yardstick();

    /// Times the game's frames in turn with bare ones, so that both meet the same machine, and reports the ratio of
    /// their medians. A ratio above `mostRatio`, a frame that allocates, or a UI laid out or shaped again while nothing
    /// changed, fails the run.
    void Measure(benchmark::State& state, double mostRatio);
    static bool AnyFailed() { return anyFailed; }

    SimulatedPlatform platform;
    Application application;

private:
    static inline bool anyFailed = false;

    BareRoom bare;
};

}  // namespace Brackwood
