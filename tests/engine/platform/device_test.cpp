/*
 * Checks which addresses the device agrees to open and how the screen takes a new size, on a
 * simulated desktop and a simulated phone. A change of mode is only a request until the game steps
 * a frame.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace Brackwood {
namespace {

TEST(Device, OpensOnlyWebAddresses) {
    TestGame game;
    for (const char* url : {"", "file:///etc/passwd", "javascript://x", "--help", "example.org", "https://",
                            "httpsx://example.org", " https://example.org", "https://example.org/a\nb"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(game.Logged("Not an http or https address"));

    // The scheme is compared without regard to case, and the address is passed on unchanged.
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.org/?a=1&b=2"));
    EXPECT_THAT(game.OpenedUrls(), testing::ElementsAre("HTTPS://example.org/?a=1&b=2"));
}

TEST(Screen, TakesANewSizeBetweenFramesAndSaysSoOnce) {
    TestGame game;
    Object listener;
    int resizes = 0;
    Screen::Resized().Add(&listener, [&] { ++resizes; });

    Screen::SetMode(WindowMode::Windowed, {640, 360});
    // The old width holds until the next step, so code within one frame sees one size.
    EXPECT_EQ(Screen::Width(), 1280);
    game.Step(3);
    EXPECT_EQ(Screen::Size(), Vec2(640, 360));
    EXPECT_EQ(resizes, 1);

    // Full screen ignores the size given and takes that of the display.
    Screen::SetMode(WindowMode::FullScreen, {1, 1});
    game.Step();
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
}

TEST(Screen, AHandheldHasNoWindow) {
    TestGame game({.device = SimulatedDevice::Phone()});

    Screen::SetMode(WindowMode::Windowed, {640, 360});
    game.Step();

    EXPECT_EQ(Screen::Size(), Vec2(2340, 1080));
    EXPECT_EQ(Screen::Mode(), WindowMode::FullScreen);
}

}  // namespace
}  // namespace Brackwood
