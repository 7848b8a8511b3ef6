/*
 * Plays the opening of the game, from a new game through the ride and the arrival up to the
 * hallway. Intro is a chapter of its own, while an arrival is put together by ArrivalBy from two
 * errands and the way in. The errands are free of each other, so Arrival and ArrivalCoinFirst play
 * them in opposite orders and end with the same steps. Many steps find their own way to the view
 * they need, because a resumed game need not start where the step before it ended.
 */
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "playthrough/chapters.h"

namespace Brackwood {
namespace {

using Steps = std::vector<StoryStep>;

// The question is put when the returned function is called, not here. It keeps the bare pointers,
// so both arguments must outlive the step, as the string literals passed in this file do.
std::function<bool()> Reached(const char* item, const char* state) {
    return [=] { return Player::Reached(item, state); };
}

/// Sashes are not saved, so every step that reaches through one raises it first.
void RaiseSash(Player& player, const std::string& window) {
    // A sash that is half open or more is left alone, so the call can be repeated before any reach
    // through the window.
    if (Player::Get<LinearDragInteractable>(window + "/Sash")->GetCurrentValue() < 0.5f) {
        player.Slide(window + "/Sash", {0, 1.6f});
    }
}

// Control comes first, because the view is only worth asking about once the player can act. With
// the tins already in view there is no window to reach through, and the sash is skipped.
void GoToTins(Player& player) {
    player.WaitForControl();
    if (!Player::InView("Tins")) RaiseSash(player, "RightWindow");
    player.WalkTo("Tins");
}

void SortTins(Player& player) {
    constexpr float kTinWidth = 1.14f;
    GoToTins(player);
    player.Wait(1);
    for (int tin = 0; tin < 5; ++tin) {
        const std::string name = fmt::format("Tins/Row/Tin{:c}", 'A' + tin);
        // Places are counted from the middle, so tins A to E belong at -2.28, -1.14, 0, 1.14 and
        // 2.28. A TinA found at 1.14 has to travel -2.28 - 1.14 = -3.42. The position is read
        // afresh for every tin, since an earlier slide may have shifted the others.
        const float travel = (tin - 2) * kTinWidth - Player::Find(name)->LocalPosition().x;
        // Less than half a tin's width, 0.57, counts as being in the right place and needs no
        // slide.
        if (std::abs(travel) > kTinWidth / 2) player.Slide(name, {travel, 0});
    }
    // The pause lets the finished row settle before it is touched.
    player.Wait(1.5);
    player.Look("the pike is whole");
    player.Touch("SortedRow");
    player.Wait(1);
}

Steps FeedTheHorse() {
    return {
        {"pull the carrot", [](Player& player) { player.Take("Garden/Carrot"); }, Reached("Carrot", "Carried")},
        {"feed the horse",
         [](Player& player) {
             player.Use("Carrot", "CarrotPlace");
             player.Wait(1.5);
         },
         Reached("Carrot", "Eaten")},
    };
}

// Both tins must be placed before the row can be sorted, and sorting empties the coin tin from
// which the coin is then taken. TinTwo and TinFour themselves can be fetched in either order.
Steps PayTheDriver() {
    return {
        {"take the tin from the left window",
         [](Player& player) {
             player.WalkTo("LeftWindow");
             player.Wait(0.8);
             player.Look("the left window");
             RaiseSash(player, "LeftWindow");
             player.Take("LeftWindow/Tin");
         },
         Reached("TinTwo", "Carried")},
        {"take the tin from the carriage",
         [](Player& player) {
             player.Touch("Locker/Door");
             player.Look("the open locker");
             player.Take("Locker/Tin");
         },
         Reached("TinFour", "Carried")},
        {"put one tin in the row",
         [](Player& player) {
             // The walk is repeated at the start of the tin steps, so they can be entered from any
             // view in which the right window can be reached.
             GoToTins(player);
             player.Use("TinTwo", "PlaceTwo");
         },
         Reached("TinTwo", "Placed")},
        {"put the other in",
         [](Player& player) {
             GoToTins(player);
             player.Use("TinFour", "PlaceFour");
         },
         Reached("TinFour", "Placed")},
        {"sort the tins", SortTins, Reached("CoinTin", "Emptied")},
        {"take the coin",
         [](Player& player) {
             GoToTins(player);
             player.Take("Tins/Rising/Coin");
             // Steps back out of the close view, so that the next step begins at the window and
             // not among the tins.
             player.WalkTo("RightWindow");
         },
         Reached("Coin", "Carried")},
        {"pay the driver", [](Player& player) { player.Use("Coin", "CoinPlace"); }, Reached("Coin", "Paid")},
    };
}

Steps GetIn() {
    return {
        {"send the carriage off",
         [](Player& player) {
             player.Wait(1);
             player.Talk("Driver");
             player.Wait(3.5);
         },
         Reached("IronBar", "Dropped")},
        {"take the iron bar",
         [](Player& player) {
             player.WaitForControl();
             // The bar can be picked up from two places, depending on whether the carriage view or
             // the open drive is on screen. Control has to return first, or the choice might be
             // made while the view is still changing.
             player.Take(Player::InView("Carriage") ? "Carriage/Fallen/IronBar" : "Drive/IronBar");
         },
         Reached("IronBar", "Carried")},
        {"set the bar under the board", [](Player& player) { player.Use("IronBar", "Board/Gap"); },
         Reached("IronBar", "Placed")},
        {"lever the board up", [](Player& player) { player.Turn("Board/Lever", 70); }, Reached("IronBar", "Levered")},
        {"take the key", [](Player& player) { player.Take("Board/Levered/Key"); }, Reached("FrontDoorKey", "Carried")},
        {"put the key in the lock", [](Player& player) { player.Use("FrontDoorKey", "Lock/Keyhole"); },
         Reached("FrontDoorKey", "InLock")},
        {"open the door",
         [](Player& player) {
             // Key before latch: the key needs its time to turn, and only then is the latch worth
             // touching.
             player.Touch("Lock/Key");
             player.Wait(1.2);
             player.Look("the key is turned");
             player.Touch("Lock/Latch");
             player.Wait(0.5);
         },
         [] { return Player::IsShown("Porch/OpenDoor"); }},
        {"step inside", [](Player& player) { player.Touch("Porch/OpenDoor"); },
         [] { return Player::InScene("DEMO_D1_Hallway"); }},
    };
}

// Builds a chapter that starts straight in the prologue scene, so that no intro has to be played
// first. The name should differ between chapters, as it tells their runs apart.
Chapter ArrivalBy(const std::string& name, const Steps& first, const Steps& second) {
    Chapter chapter{name, [](Player& player) { player.OpenScene("D1_Prologue"); }, {}};
    chapter.steps = {
        {"look around", [](Player& player) { player.Wait(2); }},
    };
    // The way in comes last whatever the order of the errands. The chapter's own first step is
    // already in the list, so the parts are appended behind it.
    for (const Steps& part : {first, second, GetIn()}) std::ranges::copy(part, std::back_inserter(chapter.steps));
    return chapter;
}

Chapter ArrivalCoinFirst() {
    return ArrivalBy("ArrivalCoinFirst", PayTheDriver(), FeedTheHorse());
}

}  // namespace

Chapter Intro() {
    // The journey's button is enabled once the driver has said enough, which makes it the signal
    // that the ride can end.
    const auto mayGetOut = [] { return Player::Get<ButtonInteractable>("Journey")->IsEnabled(); };
    return {"Intro",
            [](Player& player) { player.BeginNewGame(); },
            {
                {"set out", [](Player& player) { player.Wait(6); }},
                {"see the house", [](Player& player) { player.Wait(10); }},
                {"hear the driver out",
                 [=](Player& player) {
                     // The talk is long, so the wait is given a limit of 60 in place of the usual
                     // one.
                     player.WaitUntil(mayGetOut, 60);
                     player.Wait(1.5);
                 },
                 [] {
                     return std::ranges::all_of(Player::Get<TalkInteractable>("Driver")->GetConversation(),
                                                &TalkStruct::HasBeenPlayed);
                 }},
                {"climb down",
                 [](Player& player) {
                     player.Touch("Journey");
                     player.Wait(2);
                     player.Look("the date");
                     player.Wait(3);
                     player.Look("the title");
                     player.Wait(4);
                 },
                 [] { return Player::InView("DayOneView"); }},
                {"pass the gates",
                 [](Player& player) {
                     player.Wait(3);
                     player.Look("inside the gates");
                 },
                 [] { return Player::InScene("D1_Prologue") && Player::HasControl(); }},
            }};
}

Chapter Arrival() {
    return ArrivalBy("Arrival", FeedTheHorse(), PayTheDriver());
}

INSTANTIATE_TEST_SUITE_P(Intro, Playthrough, OnEveryDevice(Intro), RunName);
// Both orders of the errands are played in full and also resumed, each resume suite being split
// into two shards where the shorter intro has one.
INSTANTIATE_TEST_SUITE_P(Arrival, Playthrough, OnEveryDevice(Arrival), RunName);
INSTANTIATE_TEST_SUITE_P(ArrivalCoinFirst, Playthrough, OnEveryDevice(ArrivalCoinFirst), RunName);
INSTANTIATE_TEST_SUITE_P(Intro, Resume, InShards(Intro, 1), RunName);
INSTANTIATE_TEST_SUITE_P(Arrival, Resume, InShards(Arrival, 2), RunName);
INSTANTIATE_TEST_SUITE_P(ArrivalCoinFirst, Resume, InShards(ArrivalCoinFirst, 2), RunName);

}  // namespace Brackwood
