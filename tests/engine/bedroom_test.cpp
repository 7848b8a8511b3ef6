/*
 * Runs the Bedroom scene as a player would meet it. One test taps objects on simulated devices at
 * different frame rates and follows the portrait's angle and sound. The other compares screenshots
 * before and after a resize and a restart.
 */
#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "engine/scene/type_registry.h"
#include "support/swing_on_press.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

void RegisterSwing(TypeRegistry& types) {
    types.Add<SwingOnPress>("SwingOnPress");
}

TEST(Bedroom, APressOnThePortraitSwingsItOnEveryDeviceAndFrameRate) {
    for (const Simulation& simulation :
         {Simulation{SimulatedDevice::Desktop(), 144}, Simulation{SimulatedDevice::Phone(), 30},
          Simulation{SimulatedDevice::Tablet()}}) {
        TestGame game(simulation);
        game.Register(RegisterSwing);
        game.LoadScene("Bedroom");
        const auto angle = [&] { return game.Find("Portrait")->LocalEulerAngles().z; };

        // A tap elsewhere must leave the portrait at rest, which also shows that the later swing
        // comes from the tap on it.
        game.Tap("Bed");
        game.Wait(0.5);
        EXPECT_EQ(angle(), 0);

        game.Tap("Portrait");
        game.Wait(0.5);
        EXPECT_NEAR(angle(), 12, 0.01);
        EXPECT_THAT(game.SoundsPlayed(), testing::ElementsAre("effects/board-creak"));

        game.Wait(1.5);
        // Angles read back from 0 to 360, so a portrait a hair below zero reads almost 360.
        // `DeltaAngle` turns that into a small difference.
        EXPECT_NEAR(DeltaAngle(angle(), 0), 0, 0.01);
    }
}

TEST(Bedroom, IsDrawnAgainAfterAResizeAndAfterARestart) {
    TestGame game({.graphics = true});
    game.Register(RegisterSwing);
    game.LoadScene("Bedroom");
    const Picture first = game.Screenshot();

    game.Resize(1600, 900);
    const Picture larger = game.Screenshot();
    ASSERT_EQ(larger.Width(), 1600);
    EXPECT_GT(larger.At(1500, 850).r, 20) << "the corner beyond the old size is bare";

    game.Restart();
    game.LoadScene("Bedroom");
    // Comparing with the picture from before the resize also requires the restart to bring back
    // the first size, since ranges of different lengths are unequal.
    EXPECT_TRUE(std::ranges::equal(game.Screenshot().Pixels(), first.Pixels()));
}

}  // namespace
}  // namespace Brackwood
