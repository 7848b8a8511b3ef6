#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "playthrough/chapters.h"

namespace Brackwood {
namespace {

constexpr double kMostMegabytes = 350;
/// One frame in so many is drawn: often enough that every view that a player stops at is decoded, drawn and uploaded.
constexpr int kDrawEvery = 15;

/// The most memory that the process has held at once, from the kernel's own count.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("The kernel does not say how much memory the process has held.");
}

/// Has the game draw one frame in every few.
class Sampler : public Object {
public:
    explicit Sampler(Player& player) : player(player) { player.FrameEnded().Add(this, &Sampler::Next); }

    int frames = 0;

private:
    void Next() { player.Machine().SetWantsPicture(++frames % kDrawEvery == 0); }

    Player& player;
};

/// The whole day twice over, with pictures. The second day must need no more memory than the first. It takes a minute
/// or two, so `scripts/bench` runs it.
TEST(Memory, TwoDaysInARowStayUnderTheFirstDaysPeak) {
    if (std::getenv("BRACKWOOD_MEASURE_MEMORY") == nullptr) GTEST_SKIP() << "scripts/bench runs this.";
    const Chapter day = WholeDay();
    double peaks[2] = {};
    for (int played = 0; played < 2; ++played) {
        // A fresh game in the same process plays the second day, so that whatever the first left behind shows.
        Player player({.graphics = true});
        const Sampler sampler(player);
        day.begin(player);
        PlaySteps(player, day);
        peaks[played] = PeakResidentMegabytes();
        std::printf("Peak resident memory after day %d (%d frames): %.1f MB\n", played + 1, sampler.frames,
                    peaks[played]);
    }
    EXPECT_LE(peaks[0], kMostMegabytes);
    EXPECT_LE(peaks[1], peaks[0]);
}

}  // namespace
}  // namespace Brackwood
