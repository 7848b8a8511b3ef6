/*
 * Checks how long routines wait, what ends them and how an inner routine reports back to the outer
 * one. `Nest` awaits `NoteAround`, and their notes in the probe's journal show how far each got.
 * Frames are stepped by hand, so waits can be counted in frames.
 */
#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RoutineTest = ProbeTest;

Routine NoteAround(Probe* probe, Wait wait) {
    probe->Note("before");
    co_await wait;
    probe->Note("after");
}

// The first wait puts `inTheMiddle` into a later step. Otherwise it would run inside
// `StartRoutine`, before the caller has the handle it wants to stop.
Routine Nest(Probe* probe, std::function<void()> inTheMiddle) {
    co_await NextFrame();
    inTheMiddle();
    co_await NoteAround(probe, NextFrame());
    probe->Note("outer");
}

TEST_F(RoutineTest, WaitsRunOnTheirOwnClocks) {
    const auto probe = MakeProbe("P");
    const auto framesFor = [&](Wait wait) {
        const RoutineHandle routine = probe->StartRoutine(NoteAround(probe.Get(), std::move(wait)));
        int frames = 0;
        // A routine runs at once up to its first wait that is not yet over, so one whose condition
        // already holds ends without a frame.
        for (; routine.IsRunning(); ++frames) game.Step();
        return frames;
    };
    EXPECT_EQ(framesFor(NextFrame()), 1);
    // Twelve frames for 0.2 s, as a step is a sixtieth of a second. At half speed game time needs
    // 24, real time still 12.
    EXPECT_EQ(framesFor(Seconds(0.2f)), 12);
    EXPECT_EQ(framesFor(Until([] { return true; })), 0);
    Time::SetScale(0.5f);
    EXPECT_EQ(framesFor(Seconds(0.2f)), 24);
    EXPECT_EQ(framesFor(RealSeconds(0.2f)), 12);

    game.StepLong(3);
    // A long frame is cut short for game time but reported in full as real time.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 3);
}

// Hiding the object ends its routine for good, and showing it again does not revive it. Disabling
// the component leaves the routine running.
TEST_F(RoutineTest, ItEndsWithItsObjectButNotWithItsComponentsEnabling) {
    const auto disabled = MakeProbe("Disabled"), hidden = MakeProbe("Hidden");
    for (const auto& probe : {disabled, hidden}) probe->StartRoutine(NoteAround(probe.Get(), NextFrame()));
    disabled->SetEnabled(false);
    hidden->Owner()->SetActive(false);
    hidden->Owner()->SetActive(true);
    Probe::Take();
    game.Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("Disabled.after"));
}

TEST_F(RoutineTest, StoppedFromWithinItGoesOnToItsNextWait) {
    Ref<Probe> probe;
    RoutineHandle routine;
    const std::function<void()> stops[] = {[&] { routine.Stop(); }, [&] { probe->Owner()->SetActive(false); },
                                           [&] { Destroy(probe->Owner()); }};
    for (const auto& stop : stops) {
        probe = MakeProbe("P");
        routine = probe->StartRoutine(Nest(probe.Get(), stop));
        game.Step();
        // The stop does not cut the routine off in mid-step: it still enters the inner routine and
        // notes "before", then never resumes from that wait.
        EXPECT_EQ(Probe::Take().back(), "P.before");
        EXPECT_FALSE(routine.IsRunning());
        game.Step(2);
        EXPECT_THAT(Probe::Take(), IsEmpty());
    }
}

TEST_F(RoutineTest, AnInnerRoutineHandsBackItsEndOrItsFailure) {
    const auto sound = MakeProbe("Sound"), faulty = MakeProbe("Faulty");
    // Throws inside the inner routine. The exception passes through the outer one's `co_await`, so
    // Faulty never notes "outer", while Sound finishes undisturbed.
    faulty->then = [](const std::string& what) {
        if (what == "after") throw std::runtime_error("broken");
    };
    for (const auto& probe : {faulty, sound}) probe->StartRoutine(Nest(probe.Get(), [] {}));
    game.Step(3);
    EXPECT_THAT(Probe::Take(),
                ElementsAre("Faulty.before", "Sound.before", "Faulty.after", "Sound.after", "Sound.outer"));
    EXPECT_TRUE(game.Logged("Faulty: broken"));
}

}  // namespace
}  // namespace Brackwood
