#include <cstdio>
#include <cstdlib>

#include "interaction/camera/camera_manager_2d.h"
#include "playthrough/chapters.h"
#include "support/resident_peak.h"

namespace Brackwood {
namespace {

constexpr double kMostMegabytes = 350;
/// How far the pages that a moment holds stray from one run or day to the next while the bytes in use are the same: the
/// allocator places its blocks and the driver lays out its compiled code a little differently each time, by up to a
/// quarter of a megabyte either way in some thirty runs. What a day kept of the one before, beyond this, would show.
constexpr double kStrayMegabytes = 0.5;
/// One frame in so many of each step is drawn: often enough that every view that a player stops at is decoded, drawn
/// and uploaded. Every frame of a view change is drawn, as pictures come and go there.
constexpr int kDrawEvery = 15;

/// Has the game draw one frame in every few, and each one of a view change. Each step counts its own frames, so that
/// every day draws the same frames of it even where an earlier step took a frame more or less on one of them.
class Sampler : public Object {
public:
    explicit Sampler(Player& player) : player(player) { player.FrameEnded().Add(this, &Sampler::Next); }

    void Play(const Chapter& day) {
        for (const StoryStep& step : day.steps) {
            inStep = 0;
            PlayStep(player, step);
        }
    }

    int frames = 0;

private:
    void Next() {
        ++frames;
        const bool changing = CameraManager2D::instance && CameraManager2D::instance->isTransitioning;
        player.Machine().SetWantsPicture(++inStep % kDrawEvery == 0 || changing);
    }

    int inStep = 0;

    Player& player;
};

/// The whole day, and then the day again in the same game, as a player who starts anew from the end has it. The night
/// ends by beginning another day and playing its coach ride, so the second day goes on from the arrival. The second
/// day must need no more memory than the first, to within what the count strays by. It takes a few minutes, so
/// `scripts/bench` runs it.
TEST(Memory, ASecondDayInTheSameGameNeedsNoMoreThanTheFirst) {
    if (std::getenv("BRACKWOOD_MEASURE_MEMORY") == nullptr) GTEST_SKIP() << "scripts/bench runs this.";
    const Chapter firstDay = WholeDay();
    Chapter secondDay{"SecondDay", {}, {}};
    for (const auto chapter : {Arrival, Breakfast, Berthold, Afternoon, Evening, Night}) {
        std::ranges::copy(chapter().steps, std::back_inserter(secondDay.steps));
    }

    ResidentPeak& peak = ResidentPeak::Watch();
    Player player({.graphics = true});
    Sampler sampler(player);
    double peaks[2] = {};
    for (int played = 0; played < 2; ++played) {
        peak.Restart();
        const int before = sampler.frames;
        if (played == 0) {
            firstDay.begin(player);
            sampler.Play(firstDay);
        } else {
            // What the harness itself keeps of the first day is not the game's.
            player.ClearLog();
            player.SoundsPlayed() = {};
            sampler.Play(secondDay);
        }
        peaks[played] = peak.Megabytes();
        std::printf("Peak resident memory on day %d (%d frames): %.2f MB\n", played + 1, sampler.frames - before,
                    peaks[played]);
    }
    EXPECT_LE(peaks[0], kMostMegabytes);
    std::printf("The second day's peak against the first's: %+.2f MB\n", peaks[1] - peaks[0]);
    EXPECT_LE(peaks[1], peaks[0] + kStrayMegabytes);
}

}  // namespace
}  // namespace Brackwood
