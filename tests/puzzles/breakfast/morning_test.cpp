/*
 * Plays the breakfast chapter up to a named step and then leaves the path of the story: wrong
 * moves, badly timed presses, quits and continues. The fixture cuts the chapter's list of steps
 * short, plays what is left, and can turn the running game into a save and continue from it. After
 * that the tests press, drag and wait like a player and check views, items, sounds and angles.
 * Time is counted in frames at a fixed rate, so waits and counts of frames depend on it.
 */
#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "playthrough/chapters.h"
#include "state/day_phase.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr const char* kMaid = "Morning/Visit/Maid/Close/Talk";

/// What the playthrough passes by: wrong moves, other orders, and how things stand after a continue.
class Morning : public testing::Test {
protected:
    /// Plays the chapter up to and including the named step.
    void PlayThrough(const std::string& lastStep) {
        // A copy of the chapter is cut after the named step, so that step is still played. A name
        // that is not found fails the test and returns from this helper.
        Chapter chapter = Breakfast();
        const auto last = std::ranges::find(chapter.steps, lastStep, &StoryStep::name);
        ASSERT_NE(last, chapter.steps.end());
        chapter.steps.erase(last + 1, chapter.steps.end());
        // The chapter begins anew here, so a second call in one test does not carry on from the
        // first.
        chapter.begin(player);
        PlaySteps(player, chapter);
    }

    void QuitAndContinue() {
        // The save is taken straight from the running game, so the continue does not depend on
        // when the last save file was written.
        player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());
        player.Wait(2);
    }

    // Ink is measured by the points of the line renderers in the whole world, so a stroke in the
    // wrong place counts too.
    static size_t InkPoints() {
        size_t points = 0;
        for (const auto& line : World::FindAll<LineRenderer>()) points += line->positions.size();
        return points;
    }

    // Draws 12 downward strokes, 1.2 units long, through the middle of the object. The pause after
    // each one keeps the strokes apart.
    void Scribble(const std::string& around) {
        const Vec3 middle = player.Find(around)->Position();
        for (int stroke = 0; stroke < 12; ++stroke) {
            player.Drag(Spot::InWorld(middle + Vec3(0, 0.6f, 0)), Spot::InWorld(middle - Vec3(0, 0.6f, 0)), 0.5);
            player.Wait(0.3);
        }
    }

    long TimesHeard(const std::string& clip) { return std::ranges::count(player.SoundsPlayed(), clip); }

    // At 30 frames a second, a stroke of half a second lasts about 15 frames.
    Player player{{.frameRate = 30}};
};

TEST_F(Morning, TheDoorsHoldAndTheMaidOffersOneFeatherOnly) {
    PlayThrough("take the feather");

    player.Talk(kMaid);
    // Her arm is raised to offer a feather, so it has to stay down when she is spoken to again.
    EXPECT_FALSE(player.IsShown("Morning/Visit/Maid/Close/Figure/ArmUp"));

    player.WalkTo("HallView");
    // During her visit the way to the kitchen is shut: the tap rattles the door once and the view
    // does not change.
    player.Tap("HallView/ToKitchen");
    player.Wait(2);
    EXPECT_TRUE(player.InView("HallView"));
    EXPECT_EQ(TimesHeard("effects/door-locked"), 1);
}

TEST_F(Morning, OnlyTheInkedFeatherOnThePaperSigns) {
    PlayThrough("take InkedFeather");
    // The feather is in the inventory but has not been chosen, so dragging over the paper leaves
    // nothing.
    Scribble("SigningArea");
    EXPECT_EQ(InkPoints(), 0);

    player.WalkTo("HallCloseView");
    // Now the feather is chosen, but away from the contract it must not draw either.
    player.Tap(player.ReachItem("InkedFeather"));
    player.Wait(0.5);
    player.Drag(Spot::OnScreen(0.1f, 0.2f), Spot::OnScreen(0.1f, 0.8f), 0.5);
    EXPECT_EQ(InkPoints(), 0);

    player.WalkTo("ContractView");
    // The feather may still be chosen after the walk, and another tap on it could put it away, so
    // it is tapped only when nothing is in use.
    if (!InventorySystem::instance->visualiser->currentInteractable) player.Tap(player.ReachItem("InkedFeather"));
    player.Wait(0.5);
    Scribble("Inkwell");
    // Over 12 strokes this asks for more than 30 points a stroke, about twice what one point a
    // frame would give. Ink beside the signing area is drawn but does not sign.
    EXPECT_GT(InkPoints(), 360);
    EXPECT_FALSE(player.Reached("Contract", "Signed"));

    Scribble("SigningArea");
    EXPECT_TRUE(player.Reached("Contract", "Signed"));
    EXPECT_FALSE(player.Holds("InkedFeather"));
    // Signing takes the feather away in the middle of its use, so the sound of the drawing has to
    // be stopped along with it.
    EXPECT_FALSE(player.Get<AudioSource>("Ink")->IsPlaying());
    // The player's own strokes are on the paper, and the ready-made signature would lie over them.
    // A continue does not bring the strokes back, so there the signature takes their place.
    EXPECT_FALSE(player.IsShown("Morning/ContractView/Signature"));

    QuitAndContinue();
    EXPECT_TRUE(player.IsShown("Morning/ContractView/Signature"));
}

TEST_F(Morning, SteppingBackAsTheMaidBeginsHerFarewellDoesNotTrapThePlayer) {
    PlayThrough("sign");
    // The spot is found before the step back, so that the two taps can follow each other without a
    // walk between them.
    const Vec2 maid = player.Reach(kMaid);

    player.Tap(CameraManager2D::instance->DownArrow);
    player.Tap(maid);
    player.Wait(2);

    ASSERT_TRUE(player.InView("HallView"));
    // Her farewell was cut off by the change of view, so it has to be possible to start it again
    // and reach the kitchen afterwards.
    player.Talk(kMaid);
    player.Wait(10);
    player.WalkTo("KitchenView");
}

TEST_F(Morning, LeaningOverTheContractAsSheBeginsItDoesNotTrapThePlayer) {
    PlayThrough("sign");
    // Both spots are found first, because the second tap has to land while the view is already
    // turning to the contract.
    const Vec2 contract = player.Reach("Morning/Visit/Maid/Close/ToContract");
    const Vec2 maid = player.Reach(kMaid);

    player.Tap(contract);
    player.Tap(maid);
    player.Wait(2);

    ASSERT_TRUE(player.InView("ContractView"));
    ASSERT_TRUE(player.HasControl());
    player.Talk(kMaid);
    player.Wait(10);
    player.WalkTo("KitchenView");
}

TEST_F(Morning, AQuitDuringTheMaidsCardContinuesInTheOpenHall) {
    PlayThrough("hear the errand");
    ASSERT_TRUE(player.InView("HallCloseView"));

    QuitAndContinue();

    // The save was made close to the maid, who is gone after the continue, so the player is put in
    // the wider hall view with the doorways open.
    EXPECT_TRUE(player.InView("HallView"));
    EXPECT_FALSE(player.IsShown("Morning/Visit/Maid"));
    EXPECT_FALSE(player.Holds("InkedFeather"));
    player.WalkTo("KitchenView");
}

TEST_F(Morning, ALaterPhaseFindsTheDoorwaysOpen) {
    player.OpenScene("DEMO_D1_Hallway");

    // The phase is set without playing the morning, so the doorways may not rely on the maid's
    // farewell to open them.
    DayPhaseManager::Instance->SetPhase(DayPhase::Afternoon);
    player.Wait(1);

    EXPECT_FALSE(player.IsShown("Morning"));
    EXPECT_TRUE(player.Get<ChangeCameraView2D>("HallView/ToKitchen")->IsEnabled());
    EXPECT_TRUE(player.Get<ChangeCameraView2D>("HallView/ToGallery")->IsEnabled());
}

TEST_F(Morning, TheCabinetAndTheMouseLookTheSameFromAfarAndAfterAContinue) {
    PlayThrough("use Cookie");
    EXPECT_NEAR(player.Find("KitchenView/Cabinet/LeftDoor")->LocalPosition().x, 1.2f, 0.01f);

    QuitAndContinue();
    // The mouse was lured off the matchbox before the quit, and the load must not put it back on
    // guard.
    EXPECT_TRUE(player.IsShown("Morning/MouseHole/Eating"));
    EXPECT_FALSE(player.IsShown("Morning/MouseHole/OnTheBox/Idle"));

    player.Take("Morning/MouseHole/Unguarded/Matches");
    player.Wait(2);
    // With the match gone it keeps to its hole, as the kitchen shows it.
    EXPECT_FALSE(player.IsShown("Morning/MouseHole/Eating"));
    EXPECT_FALSE(player.IsShown("Morning/MouseHole/OnTheBox/Idle"));
    EXPECT_TRUE(player.IsShown("Morning/MouseHole/AtHome/Peeking"));
}

TEST_F(Morning, ThePorridgeWaitsForTheFire) {
    PlayThrough("take Match");
    player.Use("Pot", "PotPlace");
    player.Use("KitchenMilk", "MilkPlace");
    player.Use("Oats", "OatPlace");
    // The code is 1-2-4. A track is 2.7 long with nine steps between its ten digits, so a digit is
    // 0.3 of slide and the knobs go down by 0.3, 0.6 and 1.2.
    player.Slide("LeftKnob", {0, -0.3f});
    player.Slide("MiddleKnob", {0, -0.6f});
    player.Slide("RightKnob", {0, -1.2f});
    player.Take("Morning/LockboxView/Sugar");
    player.Use("Sugar", "SugarPlace");
    player.Use("Firewood", "WoodPlace");
    player.Wait(3);
    // Everything but the flame is in place, and waiting alone must not cook it.
    EXPECT_FALSE(player.Reached("PorridgePot", "Ready"));

    player.Use("Match", "MatchPlace");
    // The match does not finish the porridge at once; it is ready within the next second.
    EXPECT_FALSE(player.Reached("PorridgePot", "Ready"));
    player.Wait(1);
    EXPECT_TRUE(player.Reached("PorridgePot", "Ready"));
}

TEST_F(Morning, TheLockboxOpensOnceAndShowsItsCodeAfterAContinue) {
    // The lockbox is seen from afar in two views, at 0.158 and at 0.3 of its size; its tracks are 2.7 long.
    const auto expectCodeFromAfar = [&](std::array<int, 3> code) {
        // The lengths are the full track at each scale: 2.7 times 0.158 is about 0.427, and 2.7
        // times 0.3 is 0.81.
        for (const auto& [view, track] :
             {std::pair{"Morning/Gallery/", 0.427f}, std::pair{"Morning/Portraits/", 0.81f}}) {
            for (size_t digit = 0; const char* dial : {"LeftDial", "MiddleDial", "RightDial"}) {
                // A digit lowers its dial by that many ninths of the track: a 4 stands at -0.36 on
                // the track of 0.81 and near -0.19 on the one of 0.427.
                const float height = -track * static_cast<float>(code[digit++]) / 9;
                EXPECT_NEAR(player.Find(view + std::string(dial))->LocalPosition().y, height, 0.005f) << view << dial;
            }
        }
    };
    PlayThrough("dial 1-2-4");
    // Touching a knob after the box has opened must not open it, or sound it, a second time.
    player.Touch("LeftKnob");
    EXPECT_EQ(TimesHeard("effects/lockbox-open"), 1);
    expectCodeFromAfar({1, 2, 4});

    QuitAndContinue();

    EXPECT_EQ(player.Get<LinearIndexDragInteractable>("RightKnob")->GetCurrentIndex(), 4);
    EXPECT_FALSE(player.Reached("CrowDoor", "Open"));
    expectCodeFromAfar({1, 2, 4});
}

TEST_F(Morning, EdmundWavesFourTimesAndRestsAndHisPortraitBlinksThrice) {
    PlayThrough("see the card");
    player.WalkTo("HatchView");
    // The arm counts as raised beyond 10 degrees, so that small movements at rest are not taken
    // for waves.
    const auto isUp = [&] {
        return DeltaAngle(0, player.Find("Morning/HatchView/Edmund/Arm")->LocalEulerAngles().z) < -10;
    };
    const auto wavesUntilRest = [&] {
        int waves = 0;
        // Ends after about 30 frames without a raised arm, which is one second at this frame rate.
        // Each wave starts that count over, so the pauses between waves do not end it early.
        for (int still = 0; still < 30; ++still, player.Step()) {
            if (!isUp()) continue;
            player.WaitUntil([&] { return !isUp(); });
            ++waves;
            still = 0;
        }
        return waves;
    };
    // He may already be waving when the view opens. That round is let run out, so that the count
    // below starts with a full one.
    wavesUntilRest();
    player.WaitUntil(isUp, 2);
    EXPECT_EQ(wavesUntilRest(), 4);
    EXPECT_EQ(TimesHeard("voices/edmund-5"), 1);

    player.Touch("Canvas");
    // The second touch comes during the blinking, and three blinks in all show that it does not
    // add a round of its own.
    player.Touch("Canvas");
    player.Wait(8);
    EXPECT_EQ(TimesHeard("effects/blink"), 3);
    EXPECT_FALSE(player.IsShown("Morning/EdmundPainting/ClosedEyes"));
}

TEST_F(Morning, APressOnTheMaidsHeadReachesHerAndNotTheMirrorBehindIt) {
    Breakfast().begin(player);
    player.WaitForControl();
    // Her cap, where it stands before the hall's mirror.
    player.Tap(Spot::InWorld({-1.2f, 0.55f, 0}));
    player.WaitForControl();
    // The close view opens for the maid, so reaching it tells that the press went to her.
    EXPECT_TRUE(player.InView("HallCloseView"));
}

TEST_F(Morning, EveryPropAndShutDoorAnswersOnScreen) {
    constexpr Press kInTheHall[] = {
        {"/HallView/Antlers"},
        {"/HallView/Landscape"},
        {"/HallView/Mirror"},
        {"/HallView/Clock"},
        {"/HallView/Chandelier"},
        {"/HallView/LeftSconce"},
        {"Morning/Visit/Maid/Far/ShutKitchenDoor"},
        {"Morning/Visit/Maid/Far/ShutGalleryDoor"},
        {"Morning/ContractView/Paper", "Morning/ContractView/Cross"},
        {"Morning/ContractView/Inkwell"},
    };
    constexpr Press kBeyondIt[] = {
        {"/StoveView/Firebox", "/StoveView/Grate"},
        {"/StoveView/OvenDoor"},
        {"/StoveView/Towel"},
        {"/KitchenView/Towel"},
        {"/KitchenView/LeftPlate"},
        {"/KitchenView/RightPlate"},
        {"/KitchenView/Jars"},
        {"/KitchenView/Barrel"},
        {"/KitchenView/MantelCandle"},
        {"/KitchenView/TableCloth"},
        {"/KitchenView/Bread"},
        {"/KitchenView/CottonReel"},
        {"/KitchenView/Saucer"},
        {"/MouseHoleView/Saucer"},
        {"/MouseHoleView/Spider"},
        {"Morning/MouseHole/Guarded/Matches", "Morning/MouseHole/OnTheBox/Idle"},
        {"/GalleryView/DiningDoor"},
        {"/GalleryView/Sideboard"},
        {"/GalleryView/Curtain"},
        {"/GalleryView/Chair"},
        {"/GalleryView/LeftCandle"},
        {"/GalleryView/RightCandle"},
        {"/GalleryView/Lamp"},
        {"/PortraitsView/Berthold"},
        {"/PortraitsView/Rosalind"},
        {"/PortraitsView/Ambrose"},
        {"/PortraitsView/LeftCandle"},
        {"/PortraitsView/RightCandle"},
        {"Morning/LockboxView/SugarDoor"},
        {"Morning/LockboxView/CrowSide/CrowDoor"},
        {"/StairsView/CellarDoor"},
        {"Morning/Stairs/Broom"},
        {"Morning/Stairs/Pail"},
        {"/StairsView/Chair"},
        {"/LandingView/Chair"},
        {"/LandingView/FlowerPicture"},
        {"/LandingView/ParlourDoor"},
        {"/LandingView/BedroomDoor"},
        {"Morning/Landing/TrayCard"},
    };
    // The hall's props are pressed at the very start, while the maid is there and the doors are
    // shut. The rest need the rooms beyond, so the chapter is then played on.
    Breakfast().begin(player);
    ExpectEachPressMoves(player, kInTheHall);
    PlayThrough("see the card");
    ExpectEachPressMoves(player, kBeyondIt);
    // The cabinet's jars and plates each stand behind a door until it is slid aside.
    constexpr Press kJars[] = {{"/CabinetView/Jars"}};
    constexpr Press kPlates[] = {{"/CabinetView/Plates"}};
    player.Slide("CabinetView/Doors/LeftDoor", {2.4f, 0});
    ExpectEachPressMoves(player, kJars);
    player.Slide("CabinetView/Doors/RightDoor", {-2.4f, 0});
    // Both doors now stand on the left. The jars are covered again and the plates are free.
    player.Slide("CabinetView/Doors/LeftDoor", {-2.4f, 0});
    ExpectEachPressMoves(player, kPlates);
}

TEST(MorningHall, WhatOnlyAWideScreenShowsAnswersAPressToo) {
    // The test has its own player because it needs a wider screen than the fixture gives.
    Player player{{.device = {.screen = {2560, 1080}}}};
    Breakfast().begin(player);
    constexpr Press kMargins[] = {{"/HallView/RightSconce"}, {"/HallView/Chair"}, {"/HallView/CoatStand"}};
    ExpectEachPressMoves(player, kMargins);
    // The hat hangs out past the stand, and a press on it swings the stand.
    const auto stand = player.Find("/HallView/CoatStand");
    player.Tap(Spot::InWorld({-4.4f, 0.64f, 0}));
    float swing = 0;
    // The stand swings back and forth and may pass through zero at any one look, so the widest
    // angle over half a second is kept.
    for (int frame = 0; frame < 10; ++frame) {
        player.Wait(0.05);
        swing = std::max(swing, std::abs(stand->LocalEulerAngles().z));
    }
    EXPECT_GT(swing, 0.5f);
}

}  // namespace
}  // namespace Brackwood
