/*
 * Checks single tweens and sequences of steps by the values they leave on three props and by how
 * often their events are raised. The load helpers build the props with one component from YAML
 * fields and keep it from starting by itself, so the test decides when time begins. Most expected
 * values follow from linear easing and a duration of one second, which makes halfway values easy
 * to work out.
 */
#include "presentation/tweens/tween_action.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_canvas.h"
#include "presentation/tweens/tween_sequence.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

// A is a sprite with alpha 0.4, B has a UIGroup, and C has neither, which gives a fade three kinds
// of target. Doubled braces are literal ones for fmt::format, and a repeated call replaces the
// scene.
template <class T>
Ref<T> LoadProps(TestGame& game, const std::string& type, const std::string& fields) {
    game.LoadSceneText(fmt::format(R"(
        - name: A
          position: [1, 2, 3]
          components:
            - SpriteRenderer: {{color: [1, 1, 1, 0.4]}}
            - {}: {{playOnStart: false, {}}}
        - {{name: B, components: [{{UIGroup: {{}}}}]}}
        - {{name: C}}
    )",
                                   type, fields));
    return game.Get<T>();
}

Ref<TweenAction> LoadAction(TestGame& game, const std::string& fields) {
    return LoadProps<TweenAction>(game, "TweenAction", fields);
}

Ref<TweenSequence> LoadSequence(TestGame& game, const std::string& fields) {
    return LoadProps<TweenSequence>(game, "TweenSequence", fields);
}

TEST(TweenAction, EndsInTheSameStateWhetherPlayedOrSkipped) {
    // A row names only what changes, as the defaults are A's pose as loaded. Relative [4, 5] from
    // [1, 2, 3] gives [5, 7, 3]. With fromValue the tween runs from the target back to the
    // original, so those rows expect no change. Alpha is held within 0 to 1: 0.4 - 0.6 ends at 0.
    const struct {
        const char* fields;
        Vec3 position{1, 2, 3};
        float tilt = 0, scale = 1, alpha = 0.4f;
    } cases[] = {
        {.fields = "targetVector: [4, 5, 6]", .position{4, 5, 6}},
        {.fields = "targetVector: [4, 5], relative: true", .position{5, 7, 3}},
        {.fields = "targetVector: [4, 5], useSeparateAxes: true, affectX: false", .position{1, 5, 3}},
        {.fields = "targetVector: [4, 5], useSeparateAxes: true, fromValue: true"},
        {.fields = "tweenType: Rotate, targetVector: [0, 0, -30]", .tilt = -30},
        {.fields = "tweenType: Scale, targetVector: [1, 1, 0], relative: true", .scale = 2},
        {.fields = "tweenType: Fade, targetAlpha: 1.5", .alpha = 1},
        {.fields = "tweenType: Fade, targetAlpha: -0.6, relative: true", .alpha = 0},
        {.fields = "tweenType: Fade, targetAlpha: 0, fromValue: true"},
    };
    TestGame game;
    for (const auto& expected : cases) {
        // The scene is loaded afresh for both ways of playing, since relative targets would
        // otherwise add up.
        for (const auto play : {&TweenAction::PlayTween, &TweenAction::PlayTweenCompleteInstant}) {
            SCOPED_TRACE(expected.fields);
            const auto action = LoadAction(game, expected.fields);
            (*action.*play)();
            game.WaitUntil([&] { return !action->IsAnyTweenPlaying(); });

            const auto prop = game.Find("A");
            EXPECT_EQ(prop->LocalPosition(), expected.position);
            EXPECT_NEAR(Tilt(prop), expected.tilt, 1e-3);
            EXPECT_EQ(prop->LocalScale().x, expected.scale);
            EXPECT_EQ(game.Get<SpriteRenderer>()->color.a, expected.alpha);
        }
    }
}

TEST(TweenAction, JumpsAwayAtOnceWaitsAndPausesBetweenLoops) {
    TestGame game;
    const auto action = LoadAction(game,
                                   "targetVector: [0, 1], relative: true, fromValue: true, ease: Linear, "
                                   "delay: 0.5, loop: true, loopCount: 2, loopInterval: 0.4");
    const RaiseCount completions(action->onComplete);
    action->PlayTween();

    // From y 2 the prop jumps to 3 at once and holds for the 0.5 delay. It is at 2.5 after 1
    // second and at 2 after 1.5, pauses for 0.4, and starts again from 3 at 1.9, which gives 2.9
    // at 2 seconds and 2.4 at 2.5.
    for (const float y : {3.f, 2.5f, 2.f, 2.9f, 2.4f, 2.f}) {
        game.Wait(0.5);
        EXPECT_NEAR(game.Find("A")->LocalPosition().y, y, 1e-3);
        EXPECT_EQ(completions.count, 0);
    }
    // The second loop reaches y 2 at 2.9 seconds, yet completion was still to come at 3. The pause
    // after the last loop counts as well, so the event falls at about 3.3.
    game.Wait(0.5);
    EXPECT_EQ(completions.count, 1);
}

TEST(TweenAction, KeepsWholeTurnsUnlessToldNotTo) {
    TestGame game;
    // Half of 270° is 135°. The short way to the same angle is -90°, and half of that is -45°.
    for (const auto& [wholeTurns, halfway] : {std::pair("true", 135.f), std::pair("false", -45.f)}) {
        LoadAction(game, fmt::format("tweenType: Rotate, targetVector: [0, 0, 270], ease: Linear, rotateBeyond360: {}",
                                     wholeTurns))
            ->PlayTween();
        game.Wait(0.5);
        EXPECT_NEAR(Tilt(game.Find("A")), halfway, 0.1);
    }
}

TEST(TweenAction, CompletesOnceForEachTargetThatItCanAnimate) {
    TestGame game;
    const auto action = LoadAction(game, "tweenType: Fade, targetAlpha: 0, targets: [., /B, /C, ~]");
    const RaiseCount starts(action->onStart), completions(action->onComplete);

    action->PlayTween();
    game.Wait(0.5);
    // The tween is still running, so this call is ignored and starts stays at 1.
    action->PlayTween();
    EXPECT_EQ(starts.count, 1);

    action->ignoreTriggerWhilePlaying = false;
    // Now the call restarts the tween. The interrupted run raises no completion, and the new one
    // raises two, for A and B. C and the empty entry have nothing to fade.
    action->PlayTween();
    game.Wait(1.1);
    EXPECT_EQ(starts.count, 2);
    EXPECT_EQ(completions.count, 2);
    EXPECT_EQ(game.Get<UIGroup>()->alpha, 0);

    // Skipping to the end raises a single completion, not one for each target.
    action->PlayTweenCompleteInstant();
    EXPECT_EQ(completions.count, 3);
    EXPECT_TRUE(game.Logged("TweenAction: C has neither"));
}

TEST(TweenToColor, GoesFromItsStartColourAfterItsDelay) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Sky
          components:
            - SpriteRenderer: {}
            - TweenToColor: {targetSpriteRenderer: ., targetColor: [1, 0, 0], duration: 1, delay: 1, playOnStart: true}
    )");
    game.Wait(0.9);
    // The start colour already shows during the delay.
    EXPECT_EQ(game.Get<SpriteRenderer>()->color, kClear);
    game.Wait(1.2);
    EXPECT_EQ(game.Get<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
}

TEST(TweenSequence, TakesTargetsInTurnUnlessAStepJoinsAndResetsToTheFirstPlay) {
    TestGame game;
    const auto sequence = LoadSequence(game,
                                       "targets: [., /C], steps: [{targetVector: [5, 0], ease: Linear}, "
                                       "{tweenType: Fade, targetAlpha: 0, joinPrevious: true, ease: Linear}]");
    const RaiseCount moves(sequence->steps[0].onStepComplete), completions(sequence->onSequenceComplete);

    sequence->PlaySequence();
    // The move takes A in the first second and C in the next. The fade joins the last of these
    // moves, so at 1.5 seconds C is halfway to 5 and A's alpha is halfway to 0.
    game.Wait(1);
    EXPECT_THAT(game.Find("A")->LocalPosition(), IsNear(5, 0, 0));
    EXPECT_THAT(game.Find("C")->LocalPosition(), IsNear(0, 0, 0));
    game.Wait(0.5);
    EXPECT_THAT(game.Find("C")->LocalPosition(), IsNear(2.5, 0, 0));
    // A was loaded without a UIGroup, so the fade has given it one.
    EXPECT_NEAR(game.Get<UIGroup>("A")->alpha, 0.5, 0.01);

    // Playing again in mid-run first brings the running play to its end, which raises the
    // sequence's completion. The move has by then reported twice, having two targets.
    sequence->PlaySequence();
    EXPECT_EQ(moves.count, 2);
    EXPECT_EQ(completions.count, 1);

    sequence->ResetSequence();
    game.Wait(1);
    // The pose is the one from before the first play, not the [5, 0, 0] at which the second play
    // found A.
    EXPECT_THAT(game.Find("A")->LocalPosition(), IsNear(1, 2, 3));
    EXPECT_EQ(game.Get<UIGroup>("A")->alpha, 1);
}

TEST(TweenSequence, WithAWaitAfterTheTimelineRefusesToRestartAndWaitsInRealTime) {
    TestGame game;
    const auto sequence = LoadSequence(game, "sequenceCompleteDelay: 1, delayAffectsTimeline: false, steps: [{}]");
    const RaiseCount starts(sequence->onSequenceStart), completions(sequence->onSequenceComplete);

    sequence->PlaySequence();
    game.Wait(0.5);
    // Unlike the sequence in the test above, this one ignores a second call while it runs.
    sequence->PlaySequence();
    game.Wait(0.5);
    EXPECT_EQ(starts.count, 1);
    Time::SetScale(0);
    // The step has just ended, and the one-second wait after it goes by although game time is
    // frozen.
    EXPECT_NEAR(game.WaitUntil([&] { return completions.count == 1; }), 1, 0.05);

    Time::SetScale(1);
    sequence->loopSequence = true;
    sequence->PlaySequence();
    game.Wait(5);
    sequence->StopSequence();
    sequence->PlaySequence();
    game.Step();
    // The endless run never completes, and its loops raise no further starts. The three starts are
    // the first play, the looping one and the one after the stop.
    EXPECT_EQ(completions.count, 1);
    EXPECT_EQ(starts.count, 3) << "an endless sequence can be played again once it is stopped";
}

TEST(TweenSequence, TurnsTheShortWayWhenToldAndWarnsWhereTheLoadSeesATurnGoAstray) {
    // An angle of -5° reads back as 355°. Turning from there to 5 covers -350°, halfway at 180,
    // while the short way covers 10°, halfway at 0. A relative 360 passes -5 + 180 = 175. A
    // relative 270 taken the short way is -90°, halfway at -50, which is 310.
    const struct {
        const char* step;
        float halfway;
        const char* warning;
    } cases[] = {
        {"targetVector: [0, 0, 5]", 180,
         "scenes/Test/scene.yaml:9: steps: A turns -350° the long way round, since its angle of -5° reads back as "
         "355°: give it `rotateBeyond360: false` to turn 10°"},
        {"targetVector: [0, 0, 5], rotateBeyond360: false", 0, nullptr},
        {"targetVector: [0, 0, 360], relative: true", 175, nullptr},
        {"targetVector: [0, 0, 270], relative: true, rotateBeyond360: false", 310,
         "scenes/Test/scene.yaml:9: steps: A a turn of 270° cannot be had the short way, which turns -90°"},
    };
    TestGame game;
    for (const auto& [step, halfway, warning] : cases) {
        SCOPED_TRACE(step);
        game.LoadSceneText(fmt::format(R"(
            - name: A
              rotation: -5
              components:
                - TweenSequence:
                    playOnStart: false
                    steps:
                      - {{duration: 0}}
                      - {{tweenType: Rotate, ease: Linear, {}}}
        )",
                                       step));
        if (warning) {
            EXPECT_TRUE(game.Logged(warning));
        }
        game.Get<TweenSequence>()->PlaySequence();
        game.Wait(0.5);
        // Tilt gives angles between -180 and 180, so Repeat brings them into 0 to 360. A half turn
        // then compares as 180 whichever sign it had.
        EXPECT_NEAR(Repeat(Tilt(game.Find("A")), 360), halfway, 0.5);
    }
}

}  // namespace
}  // namespace Brackwood
