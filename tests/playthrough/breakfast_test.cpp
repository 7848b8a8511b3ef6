/*
 * Plays one morning, from the feather the maid holds out to the door that leads in to Berthold, as
 * an ordered list of steps. A step pairs an action on the simulated player with, in many cases, a
 * test of the state it must lead to. Order matters: later steps use what earlier ones took, and a
 * resumed run judges a step without a test by the next one that has one. "let it cook" does
 * nothing itself and leaves the cooking time to the wait on its test. The same list serves the
 * straight runs and the runs continued from saves.
 */
#include <array>
#include <numbers>

#include "playthrough/chapters.h"
#include "playthrough/house_steps.h"
#include "puzzles/breakfast/maid_puzzle.h"

namespace Brackwood {
namespace {

using House::Is;

StoryStep Take(std::string item, const std::string& thing) {
    return House::Take(item, "Morning/" + thing);
}

StoryStep Use(std::string item, const std::string& place, std::string state = "Placed") {
    return House::Use(item, "Morning/" + place, state);
}

// Draws the signature as a single drag: the press comes before the first move and the release
// after the last, so the eight loops form one unbroken stroke.
void Sign(Player& player) {
    constexpr int kFrames = 240;
    constexpr float kLoops = 8;
    player.WalkTo("ContractView");
    player.Tap(player.ReachItem("InkedFeather"));
    player.Wait(0.5);

    const Vec3 start = player.Find("SigningArea")->Position() + Vec3(-1.1f, -0.1f, 0);
    player.Press(Spot::InWorld(start));
    for (int frame = 0; frame <= kFrames; ++frame) {
        // The cast avoids an integer division, which would give 0 until the last frame. The value
        // runs from 0 to 1, and a loop takes 240 / 8 = 30 moves: at frame 60 it is 0.25 and the
        // angle is 4 pi, two full loops.
        const float along = static_cast<float>(frame) / kFrames;
        const float angle = along * kLoops * 2 * std::numbers::pi_v<float>;
        // Swings between 0.10 and 0.40 at a third of the loops' pace, so the loops differ in size.
        // Since 1 - cos lies between 0 and 2, the stroke rises at most 0.8 above its start and
        // never dips below it.
        const float height = 0.25f + 0.15f * std::sin(angle / 3);
        // At frame 0 every offset is zero, so the first move stays on the pressed point and the
        // stroke starts without a jump.
        player.MoveTo(
            Spot::InWorld(start + Vec3(2.4f * along + 0.15f * std::sin(angle), height * (1 - std::cos(angle)), 0)));
    }
    player.Release();
}

void Dial(Player& player, std::array<int, 3> code) {
    House::Dial(player, "Morning/LockboxView", 1.4f, code);
}

/// Once the match is taken the mouse keeps to its hole, in its own view and in the kitchen's.
bool MouseIsHome() {
    return !World::Find("Morning/MouseHole/OnTheBox/Idle")->IsActiveInHierarchy() &&
           World::Find("Morning/MouseHole/AtHome/Peeking")->IsActiveInHierarchy() &&
           World::Find("Morning/Kitchen/FedMouse")->IsActiveInHierarchy() &&
           !World::Find("Morning/Kitchen/HungryMouse")->IsActiveInHierarchy();
}

// A visit that is not found counts as not yet left, so a wait on this simply goes on. The puzzle
// step must be exactly 1, so the answer turns false again if the puzzle moves further.
bool MaidHasLeft() {
    const auto visit = World::Find("Morning/Visit");
    return visit && visit->GetComponent<MaidPuzzle>()->CurrentPuzzleStep() == 1;
}

}  // namespace

Chapter Breakfast() {
    // The steps run after this function has returned, so their lambdas copy this string; a
    // captured reference would dangle.
    const std::string maid = "Morning/Visit/Maid/Close/";
    return {
        "Breakfast",
        [](Player& player) { player.OpenScene(House::kScene); },
        {
            {"take the feather",
             [=](Player& player) {
                 player.Look("the hall");
                 player.Talk(maid + "Talk");
                 player.Look("the feather held out");
                 player.Take(maid + "Figure/ArmUp/Feather");
             },
             Is("Feather", "Carried")},
            Use("Feather", "ContractView/Well", "Dipped"),
            Take("InkedFeather", "ContractView/Dipped/InkedFeather"),
            {"sign", Sign, Is("Contract", "Signed")},
            {"hear the errand", [=](Player& player) { player.Talk(maid + "Talk"); }, MaidHasLeft},
            {"see the card",
             [](Player& player) {
                 player.Wait(2);
                 player.Look("the card");
                 player.Wait(5);
             }},

            Take("Firewood", "Kitchen/Firewood"),
            Take("Pot", "Kitchen/Pot"),
            Take("KitchenMilk", "Kitchen/Milk"),
            {"take Cookie",
             [](Player& player) {
                 // Slide and WalkTo are given paths without "Morning/", while Take, Talk and Touch
                 // are given the full path.
                 player.Slide("CabinetView/Doors/RightDoor", {-2.4f, 0});
                 player.Look("the cabinet");
                 player.Take("Morning/Cabinet/Cookie");
             },
             Is("Cookie", "Carried")},
            {"take Oats",
             [](Player& player) {
                 // Reverses the -2.4 slide of the cookie step before the left door is moved, so
                 // this step builds on the doors as that one left them.
                 player.Slide("CabinetView/Doors/RightDoor", {2.4f, 0});
                 player.Slide("CabinetView/Doors/LeftDoor", {2.4f, 0});
                 player.Take("Morning/Cabinet/Oats");
             },
             Is("Oats", "Carried")},
            Use("Cookie", "MouseHole/CookiePlace", "Eaten"),
            Take("Match", "MouseHole/Unguarded/Matches"),
            {"see the mouse go home",
             [](Player& player) {
                 player.Wait(2);
                 player.Look("the mouse at home");
                 player.WalkTo("KitchenView");
                 player.Look("the kitchen with the match gone");
             },
             MouseIsHome},
            Use("Firewood", "Stove/WoodPlace"),
            Use("Match", "Stove/Laid/MatchPlace", "Struck"),
            Use("Pot", "Stove/PotPlace"),
            Use("Oats", "Stove/OnHob/OatPlace"),
            Use("KitchenMilk", "Stove/OnHob/MilkPlace"),

            {"ask Edmund",
             [](Player& player) {
                 // Neither this step nor the next has a test, so a resumed run passes over both
                 // once SugarDoor is open.
                 player.WalkTo("KitchenView");
                 player.Look("the kitchen");
                 player.WalkTo("HatchView");
                 player.Look("Edmund waves");
                 player.TalkThrough("Morning/HatchView/Talk");
             }},
            {"count what the portraits wear", [](Player& player) { player.WalkTo("PortraitsView"); }},
            {"dial 1-2-4",
             [](Player& player) {
                 Dial(player, {1, 2, 4});
             },
             Is("SugarDoor", "Open")},
            Take("Sugar", "LockboxView/Sugar"),

            {"make the portrait blink", [](Player& player) { player.Touch("Morning/EdmundPainting/Canvas"); }},
            {"dial 8-2-7",
             [](Player& player) {
                 Dial(player, {8, 2, 7});
             },
             Is("CrowDoor", "Open")},
            Take("Egg", "LockboxView/CrowSide/Opened/Egg"),
            Use("Egg", "EggHandView/Waiting/Palm", "Given"),
            Take("SecretScroll", "EggHandView/Scroll"),

            Use("Sugar", "Stove/OnHob/SugarPlace"),
            {"let it cook", [](Player&) {}, Is("PorridgePot", "Ready")},
            Take("PorridgePot", "Stove/Porridge"),
            Use("PorridgePot", "Landing/Tray", "Served"),
            {"go in to Berthold", [](Player& player) { player.Touch("Morning/Landing/Served/OpenDoor"); },
             [] { return Player::InScene("D1M"); }},
        },
    };
}

// The chapter is handed over as a function rather than a built list, so each test builds its own
// copy when it runs.
INSTANTIATE_TEST_SUITE_P(Breakfast, Playthrough, OnEveryDevice(Breakfast), RunName);
INSTANTIATE_TEST_SUITE_P(Breakfast, Resume, InShards(Breakfast, 4), RunName);

}  // namespace Brackwood
