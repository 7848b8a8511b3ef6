/*
 * Pulls, turns and taps one object in a small room and checks where it comes to rest, which events
 * it raised and what was heard. Load() builds the room round the component under test; Pull(),
 * PullBy() and Circle() then play a whole gesture, while tests that look at the held state press
 * and release by themselves. Events reach the test as notes in Probe, and Take() empties the list,
 * so each check covers what happened since the last one. The tests run at two frame rates.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/drags/displace_circular_interactable.h"
#include "interaction/interactables/drags/displace_interactable.h"
#include "interaction/interactables/drags/index_slider_interactable.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/drags/peekhole_rotate_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Compares x and y alone, so it serves positions and scales of two or three parts. The margin of
// 0.02 leaves room for easing that has not quite arrived.
MATCHER_P2(IsAbout, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

/// A room with one thing in it to drag, at the frame rate of the test's parameter.
class DragTest : public testing::TestWithParam<int> {
protected:
    DragTest() {
        // Has to come before the first Load(), whose scene text names Probe as a component.
        game.Register([](TypeRegistry& types) { types.Add<Probe>("Probe"); });
    }

    /// `components` go on "Thing", which stands at the origin; `others` are its siblings.
    void Load(const std::string& components, const std::string& others = "") {
        // Doubled braces come out of the format as single ones. Both arguments are pasted into
        // lists, so they must be list items separated by commas, without brackets around them.
        game.LoadSceneText(fmt::format(R"(
- {{prefab: gameplay, with: {{startView: /View}}}}
- name: View
  components: [{{Camera2DView: {{}}}}]
  children: [{{name: Thing, components: [{{BoxCollider: {{size: [3, 3]}}}}, {{Probe: {{}}}}, {}]}}, {}]
)",
                                       components, others));
        thing = game.Find("Thing");
        // Whatever the objects do as they start is over after this pause. The notes and sounds
        // from it are then thrown away, so that tests can compare whole lists, even when they load
        // several rooms in turn.
        game.Wait(0.3);
        Probe::Take();
        game.SoundsPlayed().clear();
    }

    static Spot At(float x, float y) { return Spot::InWorld({x, y, 0}); }

    /// Rests before it lets go, and afterwards.
    void Pull(const Spot& from, const Spot& to) {
        game.Press(from);
        game.MoveTo(to, 0.3);
        LetGo();
    }

    // The travel is given as a share of the screen and not in world units, and starts from
    // wherever the thing now stands.
    void PullBy(Vec2 screens) { Pull(thing, Spot(thing) + screens * Screen::Size()); }

    /// Round the origin, at a distance of 1.
    static Spot OnCircle(float degrees) { return Spot::InWorld(FromEuler({0, 0, degrees}) * Vec3(1, 0, 0)); }

    /// Four degrees a frame.
    void Circle(float fromDegrees, float toDegrees) {
        game.Press(OnCircle(fromDegrees));
        // Comparing floats for equality is sound here because MoveTowards stops exactly on its
        // target. From 160 to 205 there are eleven steps of 4 degrees, to 204, and a last one of
        // 1. Small steps also keep the direction of the turn clear where the angle jumps at 180.
        for (float degrees = fromDegrees; degrees != toDegrees;) {
            degrees = MoveTowards(degrees, toDegrees, 4);
            game.MoveTo(OnCircle(degrees));
        }
        LetGo();
    }

    void LetGo() {
        // A drag that eases after the finger needs the first pause to catch up before the release,
        // or it would be let go somewhere on the way. The second lets a snap or spring finish.
        game.Wait(0.6);
        game.Release();
        game.Wait(0.8);
    }

    // Signed, between -180 and 180, so that a turn the other way reads as -20 and not as 340.
    float Angle() const { return DeltaAngle(0, thing->LocalEulerAngles().z); }

    const std::string kNoteDone = "InteractableCompleted: [{call: Probe.Note, with: done}]";
    TestGame game{{.frameRate = static_cast<double>(GetParam())}};
    Ref<SceneObject> thing;
};

// Each test runs at both rates, so movement that depends on the number of frames shows up as a
// failure in one of them.
INSTANTIATE_TEST_SUITE_P(FramesASecond, DragTest, testing::Values(30, 60), testing::PrintToStringParamName());

TEST_P(DragTest, ASliderKeepsToItsSegmentKnocksAtItsEndAndCompletesBeyondItsGoal) {
    Load("{LinearDragInteractable: {MaximumPosition: {world: Top}, goalValue: 0.6, extend: 0.2, " + kNoteDone +
             "}}, {LinearDragEndDetector: {interactable: ., EndReached: [{call: Probe.Note, with: knock}]}}",
         "{name: Top, position: [0, 1]}, {name: Copy, components: [{MirrorTransformDisplacement: {copyInteractable: "
         "Thing, maxLocalPosition: [2, 0]}}]}");
    // The sideways part of the pull is dropped and the slider stands at 0.5. Copy goes the same
    // share of its own way, half of 2. As 0.5 is short of the goal of 0.6, nothing is noted.
    Pull(At(0, 0), At(1, 0.5f));
    EXPECT_THAT(thing->Position(), IsAbout(0, 0.5));
    EXPECT_THAT(game.Find("Copy")->Position(), IsAbout(1, 0));
    EXPECT_THAT(Probe::Take(), IsEmpty());

    // The pull to 2 is held at the end plus `extend`, 1 + 0.2. The knock is noted before the
    // completion although the goal of 0.6 lies nearer than the end, so passing the goal on the way
    // does not complete it at once.
    Pull(thing, At(0, 2));
    EXPECT_THAT(thing->Position(), IsAbout(0, 1.2));
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.knock", "Thing.done"));
    // Taken from Top in world space, and neither the movement nor the extension may shift it.
    EXPECT_THAT(game.Get<LinearDragInteractable>()->MaximumPosition, IsAbout(0, 1));
}

TEST_P(DragTest, ACurveBendsTheSlidersWay) {
    Load("{CurveDragInteractable: {MaximumPosition: [2, 0], yValue: [[0, 0], [0.5, 1], [1, 0]]}}");
    // Halfway along the 2 units the curve has the value 1, which lifts the slider off its straight
    // line.
    Pull(thing, At(1, 0));
    EXPECT_THAT(thing->Position(), IsAbout(1, 1));
}

TEST_P(DragTest, ADetentSliderSettlesIntoTheNearestStopAndMayWrapRound) {
    Load(
        "{LinearIndexDragInteractable: {MaximumPosition: [2, 0], amountOfOptions: 5, relativeTransform: .., "
        "scrollThrough: true}}");
    const auto slider = game.Get<LinearIndexDragInteractable>();
    slider->ChangedIndexValue.Add(
        slider.Get(), [&](Ref<InteractableBase>, int index) { thing->GetComponent<Probe>()->NoteNumber(index); });
    // Five options over 2 units put the stops 0.5 apart, so 1.1 settles at 1, index 2. Index 1 is
    // reported too as it is passed.
    Pull(thing, At(1.1f, 0));
    EXPECT_THAT(thing->Position(), IsAbout(1, 0));
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.1", "Thing.2"));

    // Beyond the end the way starts again: 2.55 less the length of 2 leaves 0.55, which settles at
    // 0.5.
    Pull(thing, At(2.55f, 0));
    EXPECT_THAT(thing->Position(), IsAbout(0.5, 0));
    EXPECT_EQ(slider->GetCurrentIndex(), 1);
}

TEST_P(DragTest, AreaDragsEndInsideTheirRectangle) {
    const std::string corners = "{MinimalPosition: [-1, -1], MaximumPosition: [1, 0.5]";
    for (const char* kind : {"AreaDragInteractable", "AreaTargetDragInteractable", "ClampAreaDragInteractable"}) {
        // `corners` leaves its brace open; the format closes that one and the outer one.
        Load(fmt::format("{{{}: {}}}}}", kind, corners));
        game.Press(thing);
        game.MoveTo(At(0.5f, 1.5f), 0.3);
        game.Wait(0.6);
        // While held, the clamping kind may follow the finger out of the rectangle, up to 1.5, and
        // is brought back on release. The other two stop at the edge of 0.5 from the start.
        EXPECT_THAT(thing->Position(), IsAbout(0.5, kind[0] == 'C' ? 1.5 : 0.5)) << kind;
        LetGo();
        EXPECT_THAT(thing->Position(), IsAbout(0.5, 0.5)) << kind;
    }
}

TEST_P(DragTest, ATargetDragSnapsOnlyFromNearby) {
    Load("{AreaTargetDragInteractable: {MaximumPosition: [3, 1], TargetPosition: [2, 0]}}");
    // This drop is 0.45 from the target and stays where it is. The next is 0.35 away and snaps, so
    // the reach lies between the two.
    Pull(thing, At(1.55f, 0));
    EXPECT_THAT(thing->Position(), IsAbout(1.55, 0));
    Pull(thing, At(1.65f, 0));
    EXPECT_THAT(thing->Position(), IsAbout(2, 0));
}

TEST_P(DragTest, ADirectionDragLeansTheWayItIsPulledAndComesBack) {
    Load("{DirectionDragInteractable: {extend: 0.3, DirectionPicked: [{call: Probe.Note, with: picked}]}}");
    game.Press(thing);
    // The pull is longer to the left than upwards, so the thing leans purely left, and by no more
    // than its extend of 0.3.
    game.MoveTo(At(-1, 0.5f), 0.3);
    game.Wait(0.5);
    EXPECT_THAT(thing->Position(), IsAbout(-0.3, 0));
    LetGo();
    EXPECT_THAT(thing->Position(), IsAbout(0, 0));
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.picked"));
}

TEST_P(DragTest, ADoorFollowsTheFingersTravelAndIsFinishedAtItsGoal) {
    Load("{DisplaceInteractable: {maximumDisplacement: [2, 0], moveDirection: [1, 0], goalValue: 1, " + kNoteDone +
         "}}");
    // A sixteenth of the screen's width moves the door 1 unit, and the upward part is ignored
    // because it opens along x.
    PullBy({1.f / 16, 0.2f});
    EXPECT_THAT(thing->Position(), IsAbout(1, 0));
    // At the same rate this would add 1.6 to the 1 already reached, but the door stops at 2. That
    // is its goal, so it is finished, and the pull back must neither move it nor complete it
    // again.
    PullBy({0.1f, 0});
    PullBy({-0.1f, 0});
    EXPECT_EQ(thing->Position().x, 2);
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.done"));
}

TEST_P(DragTest, ADoorSnapsToAValueAndOnlyTheLatestSnapReports) {
    Load("{DisplaceInteractable: {maximumDisplacement: [2, 0], goalValue: 2}}");
    const auto door = thing->GetComponent<DisplaceInteractable>();
    std::vector<std::string> heard;
    door->SnapTo01(0.5f, [&] { heard.emplace_back("half"); });
    game.Step(2);
    // Begun two frames into the first snap, it takes that one's place, and the first callback must
    // never come. The value 1.4 is held to 1, the full 2 units.
    door->SnapTo01(1.4f, [&] { heard.emplace_back("whole"); });
    game.Wait(1);
    EXPECT_THAT(thing->Position(), IsAbout(2, 0));
    EXPECT_THAT(heard, ElementsAre("whole"));
}

TEST_P(DragTest, ACardIsDrawnHigherWhileItIsSlid) {
    Load(
        "{SpriteRenderer: {}}, {DisplaceSwapInteractable: {minimalDisplacement: [-1, 0], maximumDisplacement: [1, 0], "
        "moveDirection: [1, 0], renderersToIncreaseDrawOrder: [.], drawOrderIncrease: 3}}");
    game.Press(thing);
    game.MoveTo(Spot(thing) + Vec2(-300, 0), 0.3);
    // The raised order lasts as long as the hold; after the release it must be back at 0, or each
    // slide would push the card further up.
    EXPECT_EQ(thing->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    LetGo();
    EXPECT_EQ(thing->GetComponent<SpriteRenderer>()->sortingOrder, 0);
    EXPECT_THAT(thing->Position(), IsAbout(-1, 0));
}

TEST_P(DragTest, APushedThingSpringsBackUnlessItIsDroppedOnItsPlace) {
    Load(
        "{SpriteRenderer: {}}, {AreaDisplaceInteractable: {maximumDisplacement: [0.5, 0], mirroredTransform: Copy, "
        "canBePlaced: true, placeName: Hat}}",
        "{name: Copy}, {name: Peg, position: [-2.5, 0], components: [{BoxCollider: {}}, {PlaceInteractable: "
        "{ObjectName: Hat}}]}");
    PullBy({0.1f, 0.1f});
    EXPECT_THAT(thing->Position(), IsAbout(0.5, 0));
    EXPECT_THAT(game.Find("Copy")->Position(), IsAbout(0.5, 0));
    // Peg lies far outside the limit of 0.5, so the thing has to be able to leave it while held.
    // Dropped there it matches the place's name, and both it and its mirrored copy disappear; in
    // the open it went back to the limit.
    Pull(thing, "Peg");
    EXPECT_TRUE(game.Get<PlaceInteractable>("Peg")->IsFinished);
    EXPECT_FALSE(game.IsShown("Thing") || game.IsShown("Copy"));
}

TEST_P(DragTest, ABerryStaysInItsCircleAndTakesOnlyAFreeHole) {
    Load("{DisplaceCircularInteractable: {snapTargets: [Free, Taken], otherBerries: [Other]}}",
         "{name: Free, position: [0.7, 0]}, {name: Taken, position: [-0.7, 0]}, {name: Other, position: [-0.6, 0], "
         "components: [{DisplaceCircularInteractable: {snapTargets: [Taken]}}]}");
    Pull(thing, At(0, 1.8f));
    EXPECT_THAT(thing->Position(), IsAbout(0, 1));
    // Just as far from Taken as the next drop is from Free, 0.15. It does not snap because Other,
    // 0.1 from Taken, already fills that hole.
    Pull(thing, At(-0.7f, 0.15f));
    EXPECT_THAT(thing->Position(), IsAbout(-0.7, 0.15));
    Pull(thing, At(0.7f, 0.15f));
    EXPECT_THAT(thing->Position(), IsAbout(0.7, 0));
}

TEST_P(DragTest, ACrankTurnsAcrossTheSeamUpToItsLimitAndCompletesThere) {
    Load("{RotateInteractable: {rotationAxis: [0, 0, 1], maximumRotation: [0, 0, 90], targetRotation: [0, 0, 90], " +
             kNoteDone + "}}",
         "{name: Gap, components: [{RotateScaleBinding: {rotateInteractable: Thing}}]}");
    // The finger crosses 180 degrees, where the raw angle jumps to -180. The crank must turn by 45
    // and not by -315; that is half its limit, too little to complete.
    Circle(160, 205);
    EXPECT_NEAR(Angle(), 45, 1);
    EXPECT_NEAR(game.Find("Gap")->LocalScale().x, 1.1, 0.01);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    // Added to the 45 it already has, this turn would reach 165, so the limit of 90 stops it.
    Circle(0, 120);
    EXPECT_NEAR(Angle(), 90, 0.01);
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.done"));
}

TEST_P(DragTest, ARotationDragFacesTheFingerAndRemembersHavingPassedItsTarget) {
    Load("{RotationDragInteractable: {maximumRotation: 120, targetRotation: 30, " + kNoteDone + "}}");
    Circle(100, 170);
    // The angle follows from where the finger is and not from how far it went: 170 less the 90 at
    // which the thing's top points gives 80, while the travel is 70. The target of 30 was passed
    // on the way, and that is enough to complete it.
    EXPECT_NEAR(Angle(), 80, 1);
    EXPECT_THAT(Probe::Take(), ElementsAre("Thing.done"));
}

TEST_P(DragTest, ADialSettlesOnTheNearestQuarterTurn) {
    Load(
        "{PeekholeRotateInteractable: {rotationAxis: [0, 0, 1], freeRotation: true, startIndex: 2, RotationSettled: "
        "[{call: Probe.Note, with: settled}]}}");
    const auto dial = game.Get<PeekholeRotateInteractable>();
    // The turns add up. 40 is under half a quarter and falls back to 0; 100 settles at 90; from
    // there -170 leads to -80, which settles at -90. Falling back to the same index still counts
    // as settling, hence three notes.
    for (const auto& [turn, angle, index] : {std::tuple(40.f, 0, 2), {100.f, 90, 3}, {-170.f, -90, 1}}) {
        Circle(0, turn);
        EXPECT_NEAR(Angle(), angle, 0.01);
        EXPECT_EQ(dial->GetCurrentIndex(), index);
    }
    EXPECT_THAT(Probe::Take(), Contains("Thing.settled").Times(3));
}

TEST_P(DragTest, ACurtainSqueezesItselfAndGrowsItsCompanions) {
    Load(
        "{ScaleDragInteractable: {currentDisplacement: [1, 0], maximumDisplacement: [1, 0], moveDirection: [-1, 0], "
        "synchroniseScale: [Hem], inverseScaleTransforms: [Beam]}}",
        "{name: Hem}, {name: Beam}");
    // The curtain starts fully displaced and is pulled against its direction, down to a width of
    // 0.1. Hem copies that width, while Beam gains 1.44 for the 0.9 that was lost.
    PullBy({0.2f, 0});
    EXPECT_THAT(thing->LocalScale(), IsAbout(0.1, 1));
    EXPECT_THAT(game.Find("Hem")->LocalScale(), IsAbout(0.1, 1));
    EXPECT_THAT(game.Find("Beam")->LocalScale(), IsAbout(2.44, 1));
}

TEST_P(DragTest, ANotchedSliderStretchesSettlesAndStepsOnATap) {
    Load(
        "{IndexSliderInteractable: {maximumDisplacement: [0, -1], moveDirection: [0, -1], extendRange: 0.2, "
        "moveWhenTap: true}}");
    const auto slider = game.Get<IndexSliderInteractable>();
    // The notches are 0.2 apart, with index 5 at the full length of 1, so a pull of 0.43 settles
    // at the second, 0.4.
    PullBy({0, -0.43f / 8});
    EXPECT_THAT(thing->Position(), IsAbout(0, -0.4));
    game.Press(thing);
    game.MoveTo(Spot(thing) + Vec2(0, -150), 0.3);
    game.Wait(0.5);
    // Held, it stretches past its end by extendRange, to 1.2. The release brings it back to the
    // last notch.
    EXPECT_THAT(thing->Position(), IsAbout(0, -1.2));
    LetGo();
    EXPECT_EQ(slider->CurrentIndex, 5);
    // There is no notch after the last, so the tap leads round to the first.
    game.Tap(thing);
    game.Wait(0.5);
    EXPECT_EQ(slider->CurrentIndex, 0);
    EXPECT_THAT(thing->Position(), IsAbout(0, 0));
}

TEST_P(DragTest, ANotchedSliderSoundsAsFastAsItMovesAndKnocksWhenCaughtAtItsEnd) {
    Load(
        "{AudioSource: {}}, {AudioSource: {}}, {IndexSliderInteractable: {maximumDisplacement: [0, -1], moveDirection: "
        "[0, -1], loopSound: drawer, clickWhenHittingLimit: true, blockSoundEvent: knock}}");
    const auto loop = game.Get<AudioSource>("Thing");
    game.Press(thing);
    EXPECT_THAT(game.SoundsPlayed(), ElementsAre("effects/drawer"));
    EXPECT_TRUE(loop->loop);
    // Stops 0.05 short of the end, so that a stretch is left to glide after the release.
    game.MoveTo(Spot(thing) + Vec2(0, -0.95f / 8) * Screen::Size(), 0.3);
    EXPECT_GT(loop->volume, 0.1f);
    game.Wait(0.6);
    EXPECT_LT(loop->volume, 0.01f) << "held still, it falls silent";

    // Let go short of its end, it glides on into it; gripped on the way, it knocks, and only once.
    game.Release();
    for (int time = 0; time < 2; ++time) {
        game.Press(thing);
        game.Step(2);
        game.Release();
        game.Wait(0.5);
    }
    EXPECT_EQ(game.Get<IndexSliderInteractable>()->CurrentIndex, 5);
    // The loop sound starts at each of the three presses. The knock belongs to the second, which
    // caught the slider gliding; by the third it already rests at its end.
    EXPECT_THAT(game.SoundsPlayed(),
                ElementsAre("effects/drawer", "effects/drawer", "effects/knock", "effects/drawer"));
    EXPECT_LT(loop->volume, 0.01f);
}

TEST_P(DragTest, ADialIsHeardAsFastAsItTurnsAndSnapsWhenLetGo) {
    // Let go short of a quarter turn, it goes on turning as it snaps; let go on one, it is still at once.
    for (const float letGoAt : {60.f, 90.f}) {
        Load(
            "{AudioSource: {}}, {PeekholeRotateInteractable: {rotationAxis: [0, 0, 1], freeRotation: true, "
            "myAudio: ., snapSound: latch}}");
        const auto source = game.Get<AudioSource>("Thing");
        game.Press(OnCircle(letGoAt - 56));
        for (float degrees = letGoAt - 52; degrees <= letGoAt; degrees += 4) game.MoveTo(OnCircle(degrees));
        // The same volume is expected at 30 and at 60 frames a second, so it follows the degrees
        // turned in a frame and not in a second.
        EXPECT_NEAR(source->volume, 0.4f, 0.05f) << "at four degrees a frame";
        game.Wait(0.6);
        EXPECT_EQ(source->volume, 0);
        EXPECT_THAT(game.SoundsPlayed(), IsEmpty());
        game.Release();
        EXPECT_THAT(game.SoundsPlayed(), ElementsAre("effects/latch"));
        game.Wait(0.05);
        // Holding still has just brought this source down to 0, so the volume must be raised again
        // for the snap, or it would play unheard.
        EXPECT_TRUE(source->IsPlaying() && source->volume > 0.5f) << "the snap is heard, let go at " << letGoAt;
        game.Wait(0.8);
        EXPECT_NEAR(Angle(), 90, 0.01);
    }
}

TEST_P(DragTest, AnInsidePickUpIsLiftedThenSelectedAndVanishesWhenPlaced) {
    Load("{InsidePickUpInteractable: {curve: [[0, 0], [1, 1]]}}",
         "{name: Spot, components: [{PlaceInteractable: {}}]}, {name: DissappearEffect, position: [3, 0], components: "
         "[{Animator: {states: [{name: Rest}, {name: DissappearEffect}]}}]}");
    // A press without travel. The small lift is still there after the release.
    Pull(thing, thing);
    EXPECT_NEAR(thing->Position().y, 0.0025, 1e-4);
    game.Press(At(2.5f, 1));
    // A press somewhere else does not take the selection away at once; the thing is put down, back
    // at height 0, when that press ends.
    EXPECT_EQ(SelectionManager::instance->SelectedElement->Owner(), thing.Get());
    LetGo();
    EXPECT_EQ(thing->Position().y, 0);

    game.Get<PlaceInteractable>("Spot")->PlaceObject(thing->GetComponent<InteractableBase>());
    EXPECT_FALSE(thing->IsActive());
    // The effect waits at x = 3 and must be moved to where the thing vanished before its state is
    // played.
    EXPECT_THAT(game.Find("DissappearEffect")->Position(), IsAbout(0, 0));
    EXPECT_EQ(game.Get<Animator>("DissappearEffect")->CurrentState()->name, "DissappearEffect");
}

TEST_P(DragTest, ALatchTurnsWhileItIsHeld) {
    Load("{ButtonInteractable: {}}, {GeneralDoorBehaviour: {latchPress: .}}");
    game.Press(thing);
    game.Wait(1.1);
    EXPECT_NEAR(Angle(), -20, 0.01);
    LetGo();
    EXPECT_NEAR(Angle(), 0, 0.01);
}

TEST_P(DragTest, NoLengthGivesTheValue0AndOneDetentIsRefused) {
    for (const char* kind : {"LinearDragInteractable: {extend: 1}", "LinearIndexDragInteractable: {amountOfOptions: 2}",
                             "DisplaceInteractable: {goalValue: 1}", "DisplaceSwapInteractable: {}",
                             "IndexSliderInteractable: {}", "ScaleDragInteractable: {minXScale: 1}"}) {
        // None of these is given a way to go, so its length is 0, and a division by it would spoil
        // the position or scale. Position 0 plus scale 1 makes (1, 1, 1), so one comparison covers
        // both, and a result that is not a number fails it.
        Load(fmt::format("{{{}}}", kind));
        PullBy({0.1f, 0});
        EXPECT_EQ(thing->Position() + thing->LocalScale(), Vec3(1)) << kind;
    }
    for (const char* kind : {"LinearIndexDragInteractable: {}", "IndexSliderInteractable: {options: 1}"}) {
        game.WriteScene("Bad", fmt::format("- {{name: Bad, components: [{{{}}}]}}", kind));
        // Cleared for each kind, so that the message of the first cannot satisfy the check for the
        // second.
        game.ClearLog();
        Scenes::Load("Bad");
        game.Step();
        EXPECT_TRUE(game.Logged("must be 2 or more"));
    }
}

}  // namespace
}  // namespace Brackwood
