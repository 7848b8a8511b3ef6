// What the playthrough does not try: the wrong moves, the interruptions and the look of a loaded game.
#include "engine/localisation/localised_string.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "playthrough/player.h"
#include "puzzles/arrival/horse.h"
#include "puzzles/puzzle_base.h"
#include "state/save_data.h"

namespace Brackwood {
namespace {

// The five places of the row lie at -2 to 2 times this width from its middle, so a slide can be
// given as a number of places.
constexpr float kTinWidth = 1.14f;

// Each test starts from a save made up for it rather than from a played story, and then acts
// through the player.
class ArrivalPuzzles : public testing::Test {
protected:
    // Item states are indices. The tests give 1 for a tin, carrot or coin that is in hand and 2
    // for one that has been placed or handed over. Whatever a test leaves out is simply not in the
    // save.
    void ContinueIn(const std::string& view, std::vector<SavedItemDefinitionState> items = {},
                    const std::map<std::string, int>& steps = {}) {
        CombinedSaveData save;
        // Even a solved puzzle is written as enabled, so its step alone tells the load how far it
        // got.
        for (const auto& [id, step] : steps) save.puzzles.push_back({id, step, PuzzleBase::kEnabled});
        save.itemDefinitions = std::move(items);
        save.cameraViewPath = view;
        save.sceneName = "D1_Prologue";
        save.sceneBuildIndex = 3;
        player.ContinueFrom(save.ToJson());
        // Without this wait a test's first move could come while the game is still loading.
        player.WaitForControl();
    }

    /// The tins' letters from left to right.
    static std::string Row(const std::string& parent) {
        // The letters are sorted by the x position of their tins, so a row with TinC leftmost
        // gives a string that begins with C. Positions count even for a tin that is not in the row
        // yet.
        std::string letters = "ABCDE";
        std::ranges::sort(letters, {}, [&](char tin) { return Player::Find(parent + "/Tin" + tin)->Position().x; });
        return letters;
    }

    // Folds the angle around zero, so that a lid turned to 240 degrees reads as -120 and a small
    // turn backwards does not read as almost 360.
    static float Angle(const std::string& object) { return DeltaAngle(0, Player::Find(object)->LocalEulerAngles().z); }

    Player player;
};

TEST_F(ArrivalPuzzles, ATinSwapsWithTheNearestInEveryView) {
    ContinueIn("Tins");
    EXPECT_EQ(Player::Get<LinearDragInteractable>("RightWindow/Sash")->GetCurrentValue(), 0.5f);
    // The sash starts half raised, and the front view follows it: 0.288 is half of the 0.576 that
    // it reaches there when fully open.
    EXPECT_NEAR(Player::Find("Front/RightSash")->LocalPosition().y, 0.288f, 0.001f);

    // Less than half a place is not enough to reach the neighbour, so the tin returns to the
    // leftmost place at -2 widths.
    player.Slide("Tins/Row/TinC", {0.4f * kTinWidth, 0});
    EXPECT_NEAR(Player::Find("Tins/Row/TinC")->LocalPosition().x, -2 * kTinWidth, 0.02f);

    // From -2 the tin is let go at -0.3, nearest to the middle place. It swaps with TinE there,
    // and the row goes from CDEBA to EDCBA without moving the tins between.
    player.Slide("Tins/Row/TinC", {1.7f * kTinWidth, 0});
    for (const char* view : {"Tins/Row", "RightWindow", "Front"}) EXPECT_EQ(Row(view), "EDCBA") << view;
}

TEST_F(ArrivalPuzzles, TheLastTinWinsARowThatWasSortedWithoutIt) {
    // TinB is in its place and TinD is still in hand. The slides below turn CDEBA into ADEBC, then
    // ABEDC, then ABCDE, so their order matters.
    ContinueIn("Tins", {{"TinTwo", 2}, {"TinFour", 1}});
    player.Slide("Tins/Row/TinA", {-4 * kTinWidth, 0});
    player.Slide("Tins/Row/TinB", {-2 * kTinWidth, 0});
    player.Slide("Tins/Row/TinC", {-2 * kTinWidth, 0});
    ASSERT_EQ(Row("RightWindow"), "ABCDE");
    // The positions are in order, but TinD's place is still empty, and that must not count as
    // solved.
    EXPECT_FALSE(Player::Get<InteractableBase>("SortedRow")->IsEnabled());

    player.Use("TinFour", "PlaceFour");
    player.Wait(1);

    EXPECT_TRUE(Player::Get<InteractableBase>("SortedRow")->IsEnabled());
    EXPECT_FALSE(Player::Get<InteractableBase>("Tins/Row/TinD")->IsEnabled());
    // Placing the tin must report the win once, not once for the placing and again for a check of
    // the row.
    EXPECT_EQ(std::ranges::count(player.SoundsPlayed(), "ui/solved"), 1);
}

TEST_F(ArrivalPuzzles, ATinGoesInThroughTheRaisedSash) {
    ContinueIn("RightWindow", {{"TinTwo", 1}});
    // The gap cannot be reached while the sash is at its starting height, so the slide has to come
    // before the tin is used.
    EXPECT_FALSE(Player::IsShown("GapTwo"));

    player.Slide("RightWindow/Sash", {0, 1.6f});
    player.Use("TinTwo", "GapTwo");
    player.Wait(1);

    // Putting the tin in also carries the player from the window to the row, where the new tin can
    // be dragged at once.
    EXPECT_TRUE(Player::InView("Tins"));
    EXPECT_TRUE(Player::Get<InteractableBase>("Tins/Row/TinB")->IsEnabled());
}

TEST_F(ArrivalPuzzles, ASolvedRowLoadsSortedOpenAndLocked) {
    ContinueIn("Tins", {{"TinTwo", 2}, {"TinFour", 2}, {"CoinTin", 1}}, {{"tins", 1}});

    for (const char* view : {"Tins/Row", "RightWindow", "Front"}) EXPECT_EQ(Row(view), "ABCDE") << view;
    EXPECT_NEAR(Angle("Tins/Row/TinC/Picture/Lid"), -120, 1);
    // The lid is a separate object in the front view and has to be opened by the load as well.
    EXPECT_NEAR(Angle("Front/TinC/Lid"), -120, 1);
    EXPECT_FALSE(Player::Get<InteractableBase>("Tins/Row/TinA")->IsEnabled());
    // A row won in play enables SortedRow, but here the lid already stands open and there is
    // nothing left to press.
    EXPECT_FALSE(Player::Get<InteractableBase>("SortedRow")->IsEnabled());
}

TEST_F(ArrivalPuzzles, TheLockerFallsShutBehindThePlayer) {
    ContinueIn("Locker");
    player.Touch("Locker/Door");
    EXPECT_TRUE(Player::Get<PickUp2DInteractable>("Locker/Tin")->IsEnabled());

    // Leaving the view is what shuts the door. The tin has to be disabled with it, or it could be
    // picked up through the closed door.
    player.WalkTo("Carriage");

    EXPECT_TRUE(Player::Get<SpriteRenderer>("Locker/Door")->IsEnabled());
    EXPECT_FALSE(Player::Get<PickUp2DInteractable>("Locker/Tin")->IsEnabled());
}

TEST_F(ArrivalPuzzles, TheDriverAsksForWhatIsStillMissing) {
    for (const auto& [item, line] : {std::pair{"Coin", 1}, std::pair{"Carrot", 2}}) {
        ContinueIn("Carriage", {{item, 2}});
        player.Talk("Driver");
        EXPECT_TRUE(Player::Get<TalkInteractable>("Driver")->LineAt(line)->HasBeenPlayed) << item;
        const bool holdsOutHisHand = Player::Find("Arm")->LocalPosition().x > -0.8f;
        EXPECT_EQ(holdsOutHisHand, line == 2) << item;
    }
}

TEST_F(ArrivalPuzzles, TheHorseChewsAndComesToRest) {
    ContinueIn("Carriage", {{"Carrot", 1}});
    player.Use("Carrot", "CarrotPlace");
    int bites = 0;
    bool wasOpen = false;
    // Counts the moments at which the jaw goes from shut to open, so a bite that lasts many frames
    // counts once. The chewing must have begun by the first look, or the wait would end with no
    // bites.
    player.WaitUntil([&] {
        const bool isOpen = Angle("Jaw") < -1;
        bites += isOpen && !wasOpen;
        wasOpen = isOpen;
        return !Player::Get<HorseMouthChew>()->IsChewing();
    });
    // The jaw may still be closing when the chewing ends, so it gets a moment before its rest
    // angle is checked.
    player.Wait(0.6);

    EXPECT_EQ(bites, 6);
    EXPECT_NEAR(Angle("Jaw"), 0, 0.01f);
}

TEST_F(ArrivalPuzzles, WhatIsDroppedOnTheHorseOrTheDriverOnTheDriveReachesThem) {
    ContinueIn("Drive", {{"Carrot", 1}, {"Coin", 1}});
    const struct {
        const char* item;
        const char* onto;
        const char* becomes;
        const char* answer;
    } gifts[] = {{"Carrot", "CarrotForHorse", "Eaten", "Arrival/DriverWantsFare"},
                 {"Coin", "CoinForDriver", "Paid", "Arrival/DriverReady"}};
    // The order matters: after the carrot the driver still wants his fare, and the coin then
    // completes the two gifts.
    for (const auto& gift : gifts) {
        // The first gift has moved the player to the carriage, so the second has to start from the
        // drive again.
        player.WalkTo("Drive");
        player.Use(gift.item, gift.onto);
        player.WaitForControl();
        EXPECT_TRUE(Player::InView("Carriage")) << gift.item;
        EXPECT_TRUE(Player::Reached(gift.item, gift.becomes)) << gift.item;
        player.WaitUntil([] { return UISpaceText::instance->IsShowing(); }, 2);
        EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{gift.answer}.Text()) << gift.item;
        // The first answer must be over, or it could be taken for the answer to the second gift.
        player.WaitForSilence();
    }
}

TEST_F(ArrivalPuzzles, TheCarriageLeavesEvenWhenAHintIsShowing) {
    ContinueIn("Carriage", {{"Carrot", 2}, {"Coin", 2}});
    // Without a hint on screen the rest of the test would not try the case it is about.
    ASSERT_TRUE(UISpaceText::instance->IsShowing());

    player.Touch("Driver");

    EXPECT_FALSE(Player::HasControl());
    player.WaitUntil([] { return Player::HasControl() && Player::Reached("IronBar", "Dropped"); });
}

TEST_F(ArrivalPuzzles, TheCarriageLeavesEvenWhenThePlayerWalksOutOnTheDriver) {
    ContinueIn("Carriage", {{"Carrot", 2}, {"Coin", 2}});
    player.Touch("Driver");
    for (int press = 0; press < 2; ++press) {
        player.PressKey(Key::Escape);
        player.Wait(0.7);
    }

    // Steps back from the carriage while the departure is still under way. The bar must end up in
    // the drive all the same, since the story needs it next.
    player.Scroll(-1);
    player.Wait(1);

    EXPECT_TRUE(Player::InView("Drive"));
    player.Take("Drive/IronBar");
}

TEST_F(ArrivalPuzzles, ALoadNeverOpensOnTheCarriageThatHasLeft) {
    // The save names the carriage as its view although the carriage has left, so the load has to
    // choose the drive instead.
    ContinueIn("Carriage", {{"Carrot", 2}, {"Coin", 2}, {"IronBar", 1}}, {{"carriage", 1}});

    EXPECT_TRUE(Player::InView("Drive"));
    EXPECT_FALSE(Player::IsShown("Carriage/Rig"));
    EXPECT_FALSE(Player::IsShown("ToCarriage"));
}

// Let go short of the floor, the bar swings back and the board drops; a quick flick down keeps up with the finger.
TEST_F(ArrivalPuzzles, TheBoardTiltsWithTheBarAndDropsAgainUnlessTheBarIsDown) {
    ContinueIn("Board", {{"IronBar", 3}}, {{"carriage", 1}});
    const Vec2 grip = player.Reach("Board/Lever");
    const Vec2 pivot = Spot::InWorld(Player::Find("Board/Lever")->Position()).point;
    // Turns the grip around the pivot in equal parts and leaves it pressed. Each point is worked
    // out from the first grip, so rounding does not add up. A sweep of 40 degrees in 20 frames
    // moves 2 degrees a frame, one of 75 in 6 frames moves 12.5.
    const auto sweep = [&](float degrees, int frames) {
        player.Press(grip);
        for (int frame = 1; frame <= frames; ++frame) {
            player.MoveTo(pivot + Vec2(FromEuler({0, 0, degrees * frame / frames}) * Vec3(grip - pivot, 0)));
        }
    };

    sweep(40, 20);
    player.Wait(0.3);
    // Measured while the bar is still held, since letting go lets the board drop.
    EXPECT_NEAR(Angle("Board/Plank"), -5, 0.2f);
    player.Release();
    player.Wait(1);
    EXPECT_NEAR(Angle("Board/Lever"), 0, 0.5f);
    EXPECT_NEAR(Angle("Board/Plank"), 0, 0.2f);
    EXPECT_FALSE(Player::IsShown("Board/Levered/Key"));

    // Starts from the same grip, which fits because the lever has swung back to zero.
    sweep(75, 6);
    player.Release();
    player.Wait(1);
    EXPECT_NEAR(Angle("Board/Plank"), -8, 0.2f);
    EXPECT_TRUE(Player::IsShown("Board/Levered/Key"));
    EXPECT_TRUE(Player::IsShown("Porch/Levered/Bar"));
}

// Sashes are not saved, but a tin taken or put in through one says that it was open.
TEST_F(ArrivalPuzzles, AContinueOpensTheSashesThatTheTinsWentThrough) {
    ContinueIn("Front", {{"TinTwo", 2}, {"TinFour", 1}});
    player.Wait(0.5);
    for (const char* window : {"LeftWindow", "RightWindow"}) {
        // Without these tins in the save a sash would stand at 0.5, so a value of 1 shows that the
        // load raised it.
        EXPECT_NEAR(Player::Get<LinearDragInteractable>(fmt::format("{}/Sash", window))->GetCurrentValue(), 1, 0.01f)
            << window;
    }
    EXPECT_NEAR(Player::Find("Front/RightSash")->LocalPosition().y, 0.576f, 0.01f);
    EXPECT_TRUE(Player::IsShown("RightWindow/Gaps"));
}

TEST_F(ArrivalPuzzles, TheLatchSpringsBackUntilTheKeyIsTurned) {
    ContinueIn("Porch", {{"FrontDoorKey", 2}}, {{"front-door", 1}});
    // The key is in the lock but not turned, so the latch falls back and the player stays at the
    // lock.
    player.Touch("Lock/Latch");
    player.Wait(1);
    EXPECT_TRUE(Player::InView("Lock"));
    EXPECT_NEAR(Angle("Lock/Latch"), 0, 0.01f);

    player.Touch("Lock/Key");
    player.Touch("Lock/Latch");
    player.Wait(1);

    EXPECT_NEAR(Angle("Lock/Key"), -90, 0.1f);
    EXPECT_NEAR(Angle("Lock/Latch"), -20, 0.1f);
    // Once the key is turned, the same touch holds the latch down, opens the door and leads back
    // to the porch.
    EXPECT_TRUE(Player::InView("Porch"));
    EXPECT_TRUE(Player::IsShown("Front/OpenDoor"));
}

TEST_F(ArrivalPuzzles, EveryPropAnswersOnScreen) {
    // With its tin taken, the left window's sash is up and the sill behind it can be reached.
    ContinueIn("Front", {{"TinTwo", 1}});
    constexpr Press kProps[] = {
        {"Drive/Crow"},     {"Front/Crow"},       {"Garden/Scarecrow"}, {"Garden/Barrow"},
        {"Garden/Spade"},   {"Garden/Crow"},      {"Porch/Urn"},        {"Porch/Boots"},
        {"Porch/Umbrella"}, {"LeftWindow/Snail"}, {"LeftWindow/Vase"},  {"LeftWindow/Crumb"},
    };
    ExpectEachPressMoves(player, kProps);
}

}  // namespace
}  // namespace Brackwood
