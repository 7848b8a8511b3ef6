#include <gtest/gtest.h>

#include "support/allocations.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

/// Between two autosaves (every 20 s), which do write.
constexpr double kRestSeconds = 12;

/// A shipped room left alone, with its candles, blinks and clocks going, costs no memory from frame to frame.
TEST(AtRest, AShippedRoomAllocatesNothingFromFrameToFrame) {
    for (const char* scene : {"DEMO_D1_Hallway", "D1M"}) {
        SCOPED_TRACE(scene);
        TestGame game;
        game.LoadScene(scene);
        game.Wait(3);

        const std::size_t before = AllocationCount();
        game.Wait(kRestSeconds);
        EXPECT_EQ(AllocationCount(), before);
    }
}

/// Candles and lightning go on by themselves without allocating either; here the bolts come every second or two.
TEST(AtRest, AStormyNightAllocatesNothingFromFrameToFrame) {
    TestGame game;
    game.LoadScene("Storm");
    game.Find("Night")->SetActive(true);
    game.Wait(1);

    const std::size_t before = AllocationCount();
    game.Wait(kRestSeconds);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace Brackwood
