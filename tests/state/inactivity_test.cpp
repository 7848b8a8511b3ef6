/*
 * Checks that the game starts to leave a scene after ten minutes without a press, by stepping long
 * stretches of time around a tap.
 */
#include "engine/scene/scenes.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

constexpr double kIdleSeconds = 600;

class IdleReturn : public StoryTest {
protected:
    IdleReturn() {
        game.LoadScene("D1_Prologue");
        game.Wait(0.5);
    }

    static bool IsLeaving() { return Loader()->HasPendingSceneLoad(); }
};

TEST_F(IdleReturn, ComesTenRealMinutesAfterTheLastPressAndKeepsTheSave) {
    // Stops two seconds short, and the tap then starts the count anew: 599 seconds are too few,
    // one more is enough.
    game.StepLong(kIdleSeconds - 2);
    game.Tap("Latch");
    // With game time stopped, the count must still run on real time.
    Time::SetScale(0);
    game.StepLong(kIdleSeconds - 1);
    EXPECT_FALSE(IsLeaving());
    game.StepLong(1);
    EXPECT_TRUE(IsLeaving());

    Time::SetScale(1);
    WaitForOverlay();
    EXPECT_EQ(Scenes::Active().name, "1-MainMenu");
    // The menu itself is not left, however long it stands.
    game.StepLong(2 * kIdleSeconds);
    EXPECT_FALSE(IsLeaving());

    RestartAndContinue();
    EXPECT_EQ(Puzzle()->CurrentPuzzleStep(), 1);
}

TEST_F(IdleReturn, GivesWayToAPendingLoadAndCountsAfreshInTheNextScene) {
    Loader()->LoadSceneWithFadeOnly("D1M", false);
    game.StepLong(kIdleSeconds);
    WaitForOverlay();
    EXPECT_EQ(Scenes::Active().name, "D1M");

    game.StepLong(kIdleSeconds - 10);
    game.Tap("Latch");
    game.StepLong(kIdleSeconds - 10);
    EXPECT_FALSE(IsLeaving());
    game.StepLong(10);
    EXPECT_TRUE(IsLeaving());
}

}  // namespace
}  // namespace Brackwood
