/*
 * Plays the opening ride and the tutorial as a player would, by tapping, dragging and waiting, and
 * checks what is on the screen and how long it took to get there. Each wait returns the seconds
 * that it lasted, counted from the step before it, so the times in a test add up and its steps
 * cannot be reordered freely. Two tests start from a save instead of a fresh game.
 */
#include <fstream>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "interaction/talk/talk_interactable.h"
#include "playthrough/player.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

// Reads the flag on the driver's line, so it tells whether that line has been played at any time,
// not whether it is being spoken now.
bool HasSaid(int line) {
    return Player::Get<TalkInteractable>("Driver")->LineAt(line)->HasBeenPlayed;
}

TEST(Ride, LetsThePlayerOutThreeSecondsAfterTheSecondConversation) {
    Player player;
    player.LoadScene("D1_Intro");
    EXPECT_NEAR(player.WaitUntil([] { return HasSaid(0); }), 4.5, 0.1);
    // Counted from the first line, so about 14 seconds after the scene was loaded.
    EXPECT_NEAR(player.WaitUntil([] { return HasSaid(2); }), 9.5, 0.1);
    player.Tap(Spot::OnScreen(0.5f, 0.5f));
    // A tap at this point, before the prompt to get out, must not bring up the titles.
    EXPECT_FALSE(Player::IsShown("Titles"));

    player.WaitUntil([] { return Player::IsShown("Prompts/GetOut"); }, 60);
    EXPECT_NEAR(player.WaitUntil([] { return HasSaid(10); }), 3, 0.1);
    player.Tap(Spot::OnScreen(0.5f, 0.5f));

    // Also shows that the second tap did bring up the titles, for otherwise the wait would end at
    // once.
    EXPECT_NEAR(player.WaitUntil([] { return !Player::IsShown("Titles"); }), 6.8, 0.1);
}

TEST(Ride, SkippingSilencesTheDriverAndLeadsToThePrologue) {
    Player player;
    player.LoadScene("D1_Intro");
    player.Wait(4);
    player.Tap("Skip");
    // Reaches 5.5 seconds in all, past the 4.5 at which the first line would have been played.
    player.Wait(1.5);
    EXPECT_FALSE(HasSaid(0));
    player.WaitUntil([] { return Player::InScene("D1_Prologue"); }, 1);
}

TEST(Ride, PushesTheVignetteAsideAndTheCogTheOtherWayOffTheScreen) {
    Player player;
    player.LoadScene("D1_Intro");
    player.Wait(1);

    // The cog rests 36 from the left edge, and is 56 wide.
    const auto cog = Player::Get<UIRect>("MenuButton");
    EXPECT_GT(Player::Get<UIRect>("Vignette")->AnchoredPosition().x, 50);
    // At rest the right edge is at 36 + 56 / 2 = 64, so the cog must have moved left by more than
    // that.
    EXPECT_LT(cog->AnchoredPosition().x + cog->Size().x / 2, 0) << "The cog is still on the screen.";
}

TEST(Ride, IsLeftOutForASaveAtTheGates) {
    Player player;
    // The stream creates the file but not its folder. It is a temporary, so the file is closed and
    // complete at the end of the statement, before the scene looks for it.
    std::filesystem::create_directories(Serializer::GetSingleSlotSaveDirectory());
    std::ofstream(Serializer::GetSingleSlotSaveFilePath())
        << R"({"sceneName":"D1_Intro","cameraViewPath":"Views/DayOneView"})";

    player.LoadScene("D1_Intro");

    // Three seconds is less than the 4.5 before the driver's first line, so the ride cannot have
    // been played.
    player.WaitUntil([] { return Player::InScene("D1_Prologue"); }, 3);
}

TEST(Tutorial, ShowsEachGestureOnceUntilItIsMade) {
    Player player;
    player.LoadScene("D1_Prologue");
    EXPECT_NEAR(player.WaitUntil([] { return Player::IsShown("TurnHand"); }), 1, 0.1);
    EXPECT_NEAR(player.WaitUntil([] { return Player::Get<UIImage>("ArrowRingB")->color.a > 0; }), 0.5, 0.1);
    // About 3.8 seconds after the start, the hand must be nearly opaque again, so the gesture is
    // shown repeatedly until it is made.
    player.Wait(2.3);
    EXPECT_GT(Player::Get<UIImage>("TurnHand")->color.a, 0.9f) << "The hand comes round again.";

    // Making the gesture itself is what ends the hint: the hand and its ring are both gone a
    // second later.
    player.Drag(Spot::OnScreen(0.7f, 0.8f), Spot::OnScreen(0.3f, 0.8f));
    player.Wait(1);
    EXPECT_TRUE(Player::InView("Front"));
    EXPECT_FALSE(Player::IsShown("TurnHand") || Player::IsShown("ArrowRingA"));

    player.WalkTo("LeftWindow");
    EXPECT_TRUE(Player::IsShown("LiftHand"));
    player.Slide("LeftWindow/Sash", {0, 1.6f});
    EXPECT_FALSE(Player::IsShown("LiftHand"));

    player.Take("LeftWindow/Tin");
    EXPECT_TRUE(Player::IsShown("SlotRingA"));
    player.Tap(player.ReachItem("TinTwo"));
    EXPECT_FALSE(Player::IsShown("SlotRingA"));
    EXPECT_TRUE(Player::Reached("Tutorial", "Done"));

    // A second window and a second item call for the same gestures again, but hints already
    // learned stay away.
    player.WalkTo("RightWindow");
    EXPECT_FALSE(Player::IsShown("LiftHand"));
    player.Take("Garden/Carrot");
    EXPECT_FALSE(Player::IsShown("SlotRingA"));
}

TEST(Tutorial, LeavesNoRingBehindWhenALoadStartsTwoHints) {
    Player player;
    player.ContinueFrom(R"({"sceneName":"D1_Prologue","sceneBuildIndex":3,"cameraViewPath":"Front",
                            "itemDefinitions":[{"itemName":"Carrot","stateIndex":1}]})");
    player.Wait(3);

    EXPECT_THAT(Player::Find("Tutorial/Hints")->GetComponentsInChildren<UIImage>(), testing::IsEmpty());
}

TEST(Tutorial, HidesItselfInAnotherScene) {
    TestGame game;
    game.LoadSceneText("- {name: Canvas, children: [{name: Hints, components: [{TutorialManager: {}}]}]}");

    // The component sits on Hints but hides the canvas above it, and does so while loading, as no
    // step is taken before the check.
    EXPECT_FALSE(game.IsShown("Canvas"));
}

}  // namespace
}  // namespace Brackwood
