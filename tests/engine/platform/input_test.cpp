/*
 * Posts raw platform events in one burst and checks what the game sees in each of the following
 * frames. Posted events wait until the game steps. Input then takes as many as one frame can show
 * without losing a press, a release or their order, and leaves the rest for later frames.
 */
#include "engine/platform/input.h"

#include "support/test_game.h"

namespace Brackwood {
namespace {

using enum RawPointer::Action;

class InputTest : public testing::Test {
protected:
    void Post(std::initializer_list<PlatformEvent> events) {
        for (const PlatformEvent& event : events) game.Machine().Post(event);
    }

    /// Steps a frame and describes its touches, such as "0 Began 10,20".
    std::string NextTouches() {
        // Indexed by the number of the phase, so the order must match that of the phases in Touch.
        constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Cancelled"};
        // Every call uses up a frame, so the order of calls in a test is the order of frames.
        game.Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            text += fmt::format("{}{} {} {},{}", text.empty() ? "" : "; ", touch.fingerId,
                                kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y);
        }
        return text;
    }

    static RawPointer Mouse(RawPointer::Action action, float x, float y) {
        return {action, RawPointer::kMouse, {x, y}};
    }

    TestGame game;
};

TEST_F(InputTest, ClicksThatArriveTogetherAreSpreadOverFramesAtTheirOwnPoints) {
    // A move without a button makes no touch, and the move to 11,20 merges into the release at
    // 12,20. The second press waits for a frame of its own after that.
    Post({Mouse(Move, 1, 1), Mouse(Press, 10, 20), Mouse(Move, 11, 20), Mouse(Release, 12, 20), Mouse(Press, 50, 60)});

    EXPECT_EQ(NextTouches(), "0 Began 10,20");
    EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld());
    EXPECT_EQ(NextTouches(), "0 Ended 12,20");
    EXPECT_TRUE(Input::MouseReleased() && !Input::MouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(12, 20));
    EXPECT_EQ(NextTouches(), "0 Began 50,60");
    EXPECT_EQ(NextTouches(), "0 Stationary 50,60");
}

TEST_F(InputTest, TheFirstFingerIsNumberZeroAndAlsoTheMouse) {
    Post({RawPointer{Press, 77, {10, 10}}, RawPointer{Press, 78, {90, 90}}, RawPointer{Move, 78, {95, 90}}});

    EXPECT_EQ(NextTouches(), "0 Began 10,10");
    // The second finger landed in the same burst but begins one frame later. The platform's ids 77
    // and 78 become 0 and 1.
    EXPECT_EQ(NextTouches(), "0 Stationary 10,10; 1 Began 90,90");
    EXPECT_EQ(NextTouches(), "0 Stationary 10,10; 1 Moved 95,90");
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::MouseHeld());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredForGood) {
    Input::SetMultiTouchEnabled(false);
    // The second finger is still down when the first one lifts, yet it does not take over: its
    // move and release show nothing.
    Post({RawPointer{Press, 77, {10, 10}}, RawPointer{Press, 78, {90, 90}}, RawPointer{Release, 77, {10, 10}},
          RawPointer{Move, 78, {95, 90}}, RawPointer{Release, 78, {95, 90}}});

    EXPECT_EQ(NextTouches(), "0 Began 10,10");
    EXPECT_EQ(NextTouches(), "0 Ended 10,10");
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    game.Press({10, 20});
    game.KeyDown(Key::LeftShift);

    // The touch is cancelled by the loss of focus, so the release behind it finds nothing to end
    // and adds no second touch.
    Post({FocusChange{false}, Mouse(Release, 10, 20)});

    EXPECT_EQ(NextTouches(), "0 Cancelled 10,20");
    EXPECT_FALSE(Input::KeyHeld(Key::LeftShift));
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AQuickChordIsSeenWithItsModifierHeld) {
    // Both presses fall in the first frame and both releases in the next, so F1 is seen while
    // Shift is held.
    Post({RawKey{RawKey::Action::Press, Key::LeftShift}, RawKey{RawKey::Action::Press, Key::F1},
          RawKey{RawKey::Action::Release, Key::LeftShift}, RawKey{RawKey::Action::Release, Key::F1}});

    game.Step();
    EXPECT_TRUE(Input::KeyPressed(Key::F1) && Input::KeyHeld(Key::LeftShift));
    game.Step();
    EXPECT_FALSE(Input::KeyPressed(Key::F1) || Input::KeyHeld(Key::LeftShift));
    EXPECT_EQ(KeyName(Key::F1), "F1");
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
    Input::SetTextEntry(true);
    // The two texts share a frame. Backspace waits for the next one, so that it acts on text that
    // already contains them.
    Post({RawText{"ж"}, RawText{"x"}, RawKey{RawKey::Action::Repeat, Key::Backspace}});

    game.Step();
    EXPECT_EQ(Input::TypedText(), "жx");
    EXPECT_FALSE(Input::KeyRepeated(Key::Backspace));
    game.Step();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_TRUE(Input::KeyRepeated(Key::Backspace) && !Input::KeyPressed(Key::Backspace));
}

TEST_F(InputTest, StrokesOfOneKeyThatArriveTogetherAreSpreadOverFrames) {
    Post({RawKey{RawKey::Action::Press, Key::Backspace}, RawKey{RawKey::Action::Repeat, Key::Backspace},
          RawKey{RawKey::Action::Repeat, Key::Backspace}, RawKey{RawKey::Action::Release, Key::Backspace}});

    int strokes = 0;
    for (int frame = 0; frame < 5; ++frame) {
        game.Step();
        if (Input::KeyRepeated(Key::Backspace)) ++strokes;
    }
    // A first press counts as a stroke too: one press and two repeats give three, each in its own
    // frame.
    EXPECT_EQ(strokes, 3);
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

}  // namespace
}  // namespace Brackwood
