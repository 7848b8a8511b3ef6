/*
 * Runs looping and repeating motions for some seconds and checks the range of values they pass
 * through. Load puts the component under test on Prop, whose child Part has a pose that differs
 * from the default, so a motion that forgets its starting pose shows. Watch samples a value after
 * every frame, and Spans wants both limits kept and nearly reached. Many tests then stop the
 * motion and check that the object rests or returns.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "interaction/talk/random_mouth_talk.h"
#include "presentation/tweens/creepy_head_tween.h"
#include "presentation/tweens/fly_swarm_tween.h"
#include "presentation/tweens/hand_finger_tween.h"
#include "presentation/tweens/pulse_scale_loop.h"
#include "presentation/tweens/random_motion.h"
#include "presentation/tweens/shakes.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class MotionLoops : public testing::Test {
protected:
    // Replaces the scene and looks both objects up again. Doubled braces are literal ones for
    // fmt::format, and `components` is a list of YAML entries without its brackets.
    void Load(const std::string& components) {
        game.LoadSceneText(
            fmt::format("- {{name: Prop, position: [1, 2], components: [{}], "
                        "children: [{{name: Part, position: [10, 0], rotation: 30}}]}}",
                        components));
        prop = game.Find("Prop");
        part = game.Find("Part");
    }

    // Compares the world matrix exactly, so movement of a parent counts too. It spends a second of
    // game time.
    bool StandsStill(const Ref<SceneObject>& object) {
        const Mat4 before = object->WorldMatrix();
        game.Wait(1);
        return object->WorldMatrix() == before;
    }

    TestGame game;
    Ref<SceneObject> prop, part;
};

TEST_F(MotionLoops, FliesRoamTheirBoxUntilDisabled) {
    Load("{FlySwarmTween: {flies: [Part], stepDistance: 0.05, halfWidth: 0.5, halfHeight: 0.3}}");
    // Part stands at x 10, so a half width of 0.5 gives 9.5 to 10.5. Spans lets each limit be
    // missed by a tenth of the range, here 0.1, hence the long watch.
    EXPECT_THAT(Watch(game, 60, [&] { return part->LocalPosition().x; }), Spans(9.5, 10.5));
    EXPECT_THAT(Watch(game, 60, [&] { return part->LocalPosition().y; }), Spans(-0.3, 0.3));
    EXPECT_THAT(Watch(game, 5, [&] { return part->LocalScale().y; }), Spans(0.7, 1));
    game.Get<FlySwarmTween>()->SetEnabled(false);
    EXPECT_TRUE(StandsStill(part));
}

TEST_F(MotionLoops, FingersAndHandWiggleAboutTheirPoses) {
    Load("{HandFingerTween: {fingers: [Part]}}");
    // Part is authored at 30° and swings 10° to either side, while the hand swings 5° about 0.
    EXPECT_THAT(Watch(game, 30, [&] { return Tilt(part); }), Spans(20, 40));
    EXPECT_THAT(Watch(game, 30, [&] { return Tilt(prop); }), Spans(-5, 5));
    game.Get<HandFingerTween>()->StopWiggle();
    // The fingers get a moment to settle before they must be still.
    game.Wait(0.4);
    EXPECT_TRUE(StandsStill(part));
}

TEST_F(MotionLoops, DriftingStaysAroundThePlaceAndCanReturnToIt) {
    Load("{RandomMoveMultipleTween: {objectsToMove: [Part]}}");
    game.Wait(0.5);
    prop->SetActive(false);
    EXPECT_TRUE(StandsStill(part));
    prop->SetActive(true);
    // The range is still centred on the authored y of 0, so disabling and enabling again must not
    // make the paused position the new centre.
    EXPECT_THAT(Watch(game, 60, [&] { return part->LocalPosition().y; }), Spans(-0.5, 0.5));
    game.Get<RandomMoveMultipleTween>()->StopSpecific(part);
    game.Wait(1);
    EXPECT_EQ(part->LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(MotionLoops, RockingChangesSideAtEveryStep) {
    Load("{RandomRotateMultipleTween: {objectsToRotate: [Part], minAngle: 2, minDuration: 0.5, durationRange: 0}}");
    for (const float side : {-1.f, 1.f, -1.f, 1.f}) {
        // With durationRange 0 a step lasts exactly 0.5 seconds, so each look falls on the end of
        // a swing. Multiplying by the side turns a tilt of -2 into 2, so one range serves both
        // sides.
        game.Wait(0.5);
        EXPECT_THAT(Tilt(part) * side, AllOf(Ge(1.9f), Le(5.f)));
    }
}

TEST_F(MotionLoops, TheHeadSwingsSevenTimesAndStops) {
    Load("{CreepyHeadTween: {headTransform: Part, playOnStart: true}}");
    const RaiseCount completions(game.Get<CreepyHeadTween>()->onTweenComplete);
    EXPECT_NEAR(game.WaitUntil([&] { return completions.count > 0; }), 4.3, 0.08);
    // The last swing leaves the head at -10°, not at its authored 30°.
    EXPECT_NEAR(Tilt(part), -10, 1e-3);
    EXPECT_TRUE(StandsStill(part));
}

TEST_F(MotionLoops, TremblingEndsExactlyWhereItBegan) {
    Load("{ShakeObject: {maxOffset: 0.5}}");
    const auto shake = game.Get<ShakeObject>();
    // Stopping a shake that never started must do no harm.
    shake->StopShake();
    // The second start comes while the first shake is still running. If it took the displaced
    // position as its base, y would leave the range from 1.5 to 2.
    for (int start = 0; start < 2; ++start) {
        shake->StartShake();
        EXPECT_THAT(Watch(game, 3, [&] { return prop->LocalPosition().y; }), Spans(1.5, 2));
    }
    shake->StopShake();
    game.Wait(1);
    EXPECT_EQ(prop->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(MotionLoops, AKnockSwingsAboutThePoseAndGivesItBack) {
    Load("{TweenkitShakeRotation: {target: Part, strength: 20, untilStopped: true, playOnStart: false}}");
    const auto knock = game.Get<TweenkitShakeRotation>();
    knock->Stop();
    knock->Play();
    game.Wait(2);
    // 30° plus the strength of 20 puts the peak at 50°.
    EXPECT_NEAR(Watch(game, 1.15, [&] { return Tilt(part); }).most, 50, 0.5);
    // A negative strength is raised to 0, which holds the target at its own 30° although the knock
    // is still playing.
    knock->SetStrength(-3);
    EXPECT_EQ(knock->strength, 0);
    EXPECT_THAT(Watch(game, 1, [&] { return Tilt(part); }), Spans(30, 30));
}

TEST_F(MotionLoops, APulseGoesOnInFrozenTime) {
    Load("{PulseScaleLoop: {}}");
    const auto scale = [&] { return prop->LocalScale().x; };
    Time::SetScale(0);
    EXPECT_THAT(Watch(game, 2, scale), Spans(1, 1.1));
    // The first bound lies above the second, and the scale then holds at 1.2. Disabling the object
    // gives back its scale of 1.
    game.Get<PulseScaleLoop>()->SetRange(1.2f, 1, true);
    EXPECT_THAT(Watch(game, 2, scale), Spans(1.2, 1.2));
    prop->SetActive(false);
    EXPECT_THAT(Watch(game, 1, scale), Spans(1, 1));
}

TEST_F(MotionLoops, TitleCardFlickersStayNearTheirRanges) {
    // The image is looked up at every call, so the same function still works after the second Load
    // has replaced the scene.
    const auto alpha = [&] { return game.Get<UIImage>()->color.a; };
    Load("{UIImage: {color: [1, 1, 1, 0.8]}}, {TitleFrameBorder: {}}");
    const Span border = Watch(game, 20, alpha);
    EXPECT_NEAR(border.least, 0.7, 0.04);
    EXPECT_NEAR(border.most, 0.9, 0.04);

    Load("{UIImage: {color: [1, 1, 1, 0.15]}}, {TitleFrameSpotlight: {}}");
    const Span light = Watch(game, 20, alpha);
    EXPECT_NEAR(light.least, 0.1, 0.02);
    EXPECT_NEAR(light.most, 0.2, 0.02);
    const Span wander = Watch(game, 20, [&] { return prop->LocalPosition().x; });
    EXPECT_NEAR(wander.most - wander.least, 0.2, 0.05);
}

TEST_F(MotionLoops, AScrollingBackgroundNeverShowsASeam) {
    game.LoadSceneText(R"(
        - {name: One, art: fixtures/bedroom#room}
        - {name: Two, art: fixtures/bedroom#room}
        - name: Scroller
          components:
            - SeamlessScrollingBackground: {spriteRenderer1: One, spriteRenderer2: Two, scrollSpeed: 4, thresholdY: -3}
    )");
    const auto one = game.Get<SpriteRenderer>("One"), two = game.Get<SpriteRenderer>("Two");
    const float height = one->WorldBounds().Size().y;
    // Two pictures that meet edge to edge have their lower edges exactly one height apart, so this
    // difference must stay 0 even in the frame where one is moved.
    EXPECT_THAT(Watch(game, 10, [&] { return std::abs(one->WorldBounds().min.y - two->WorldBounds().min.y) - height; }),
                Spans(0, 0));
    // A picture whose top reaches -3 is put two heights higher, above the other one, so its top
    // runs between -3 and 2 * height - 3.
    EXPECT_THAT(Watch(game, 10, [&] { return one->WorldBounds().max.y; }), Spans(-3, 2 * height - 3));
}

TEST_F(MotionLoops, AMouthStretchesOnlyWhileItTalks) {
    Load("{RandomMouthTalk: {}}, {MouthScaleTalk: {objectToScale: Part, disableMouthAfterTalk: true}}");
    const auto talk = game.Get<RandomMouthTalk>();
    // The second round shows that talking brings back the mouth that the first one hid.
    for (int line = 0; line < 2; ++line) {
        talk->StartTalking();
        EXPECT_TRUE(part->IsActive());
        EXPECT_THAT(Watch(game, 1, [&] { return part->LocalScale().y; }), Spans(1, 1.1));
        talk->StopTalking();
        game.Wait(0.5);
        EXPECT_FALSE(part->IsActive());
        EXPECT_EQ(part->LocalScale(), Vec3(1));
    }
}

}  // namespace
}  // namespace Brackwood
