#pragma once

#include <benchmark/benchmark.h>

#include "bare_room.h"
#include "engine/application.h"
#include "engine/platform/simulated_platform.h"

namespace Brackwood {

/// A running game whose frames are measured against the bare reference room.
class Yardstick {
public:
    struct Medians {
        double bareSeconds = 0;
        double gameSeconds = 0;
    };

    /// With `fixtures`, the test fixtures' assets lie over the game's.
    explicit Yardstick(bool fixtures = true);

    /// Times the game's frames in turn with bare ones, so that both meet the same machine, and reports the ratio of
    /// their medians. A ratio above `mostRatio`, a frame that allocates, or a UI laid out or shaped again while nothing
    /// changed, fails the run.
    Medians Measure(benchmark::State& state, double mostRatio);
    /// Draws the bare reference room once, and answers how long it took.
    double BareSeconds() const;
    /// Runs one frame of the game, and answers how long it took until its picture was there.
    double FrameSeconds();
    /// Fails the run and says why.
    static void Fail(benchmark::State& state, const std::string& reason);
    static bool AnyFailed() { return anyFailed; }

    SimulatedPlatform platform;
    Application application;

private:
    static inline bool anyFailed = false;

    BareRoom bare;
};

}  // namespace Brackwood
