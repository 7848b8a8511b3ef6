/*
 * Checks tweens and sequences by starting them on a shared object, advancing the game's time and
 * comparing the position reached. Callbacks leave notes on a shared probe, which show whether and
 * in what order they ran. Cases that reuse the object kill the earlier tween first, so that two do
 * not drive it at once.
 */
#include "engine/tween/tween.h"

#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public ProbeTest {
protected:
    // The returned callback keeps a pointer to the fixture, so it must not run after the test has
    // ended.
    auto Noting(const char* what) {
        return [this, what] { probe->Note(what); };
    }
    float X() const { return object->LocalPosition().x; }

    Ref<Probe> probe = MakeProbe("P");
    Ref<SceneObject> object = World::Create("Object");
};

TEST_F(TweenTest, ItReadsItsStartAfterItsDelayAndEasesOutEvenWhileHidden) {
    const Tween tween = Tweens::LocalMoveX(object, 3, 1).SetDelay(0.5f);
    game.Wait(0.25);
    object->SetLocalPosition({1, 0, 0});
    object->SetActive(false);
    game.Wait(0.75);
    // Half of the tween's second has passed after the delay. Easing out gives 1 - 0.5 * 0.5 = 0.75
    // of the way from 1 to 3, hence 2.5. A start read before the delay would give 3 * 0.75 = 2.25.
    EXPECT_NEAR(X(), 1 + 2 * 0.75, 1e-4);
    game.Wait(0.5);
    EXPECT_EQ(X(), 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUpAloneAndInsideASequence) {
    // Values after 1.25 loops from 0 to 1: starting over gives 0.25, going back gives 1 - 0.25 =
    // 0.75, and adding up gives 1 + 0.25 = 1.25.
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 0.25f}, {LoopType::Yoyo, 0.75f}, {LoopType::Incremental, 1.25f}};
    for (const bool wrapped : {false, true}) {
        for (const auto& [type, expected] : cases) {
            object->SetLocalPosition(Vec3(0));
            Tween tween = Tweens::LocalMoveX(object, 1, 1).SetEase(Ease::Linear);
            if (wrapped) tween = Sequence(probe).Append(tween);
            tween.SetLoops(kEndless, type).OnLoop(probe.Get(), Noting("loop"));
            game.Wait(1.25);
            EXPECT_NEAR(X(), expected, 1e-4) << wrapped;
            tween.Kill(true);
            // Killing an endless tween must not report a further loop.
            EXPECT_THAT(Probe::Take(), ElementsAre("P.loop"));
        }
    }
}

TEST_F(TweenTest, ALongFrameFiresEveryCallbackThatItPassesInOrder) {
    Sequence(probe)
        .AppendCallback(Noting("first"))
        .Append(Tweens::LocalMoveX(object, 1, 0.03f).OnComplete(probe.Get(), Noting("long")))
        .Join(Tweens::LocalMoveY(object, 1, 0.01f).OnComplete(probe.Get(), Noting("short")))
        .InsertCallback(0.02f, Noting("between"))
        .Append(Tweens::LocalMoveX(object, 1, 0.01f).SetRelative())
        .SetLoops(2)
        .OnComplete(probe.Get(), Noting("done"));
    // One pass lasts 0.03 + 0.01 = 0.04, so this single step covers both passes. Callbacks must
    // run by their time: short at 0.01, between at 0.02, long at 0.03, whatever the order in which
    // they were added.
    game.StepLong(0.1);
    EXPECT_THAT(Probe::Take(), ElementsAre("P.first", "P.short", "P.between", "P.long", "P.first", "P.short",
                                           "P.between", "P.long", "P.done"));
    // Both passes go to 1 and then 1 further, so the second ends at 2 again.
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroyAnything) {
    Sequence sequence(probe);
    // The sequence is killed from within its own callback, so the entry after it must not run.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Noting("after its own kill"));
    const auto doomed = MakeProbe("Doomed");
    Sequence(doomed).AppendCallback([&] { Destroy(doomed->Owner()); }).AppendCallback(Noting("after its owner"));
    // The target lives on here but the callback's owner dies; in the next line it is the other way
    // round. Neither callback may run.
    Tweens::LocalMoveY(object, 1, 0.1f).OnComplete(doomed.Get(), Noting("for a dead owner"));
    Tweens::Scale(doomed->Owner(), Vec3(2), 0.1f).OnComplete(probe.Get(), Noting("on a dead target"));
    Tweens::DelayedCall(probe, 0, [] { throw std::runtime_error("broken"); });
    // Declared before it is assigned because the callback captures it by reference and replaces
    // it.
    Tween chain;
    chain = Tweens::LocalMoveX(object, 1, 5).OnComplete(probe.Get(), [&] {
        chain.Kill(true);
        chain = Tweens::LocalMoveX(object, 2, 0.1f);
    });
    // Completes the tween at once, which sets X to 1 and runs the callback. The second Kill in
    // there must not run it again, and the tween started there must survive and take X to 2.
    chain.Kill(true);
    EXPECT_EQ(X(), 1);

    game.Wait(0.5);
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(Probe::Take(), ElementsAre("Doomed.disable", "Doomed.destroy"));
    EXPECT_TRUE(game.Logged("P: broken"));
}

TEST_F(TweenTest, TheNewerOfTwoWinsAndKillingByTargetStopsBoth) {
    Tweens::LocalMoveX(object, 1, 1).OnComplete(probe.Get(), Noting("done"));
    Tweens::LocalMoveX(object, -1, 1);
    game.Wait(0.5);
    const float reached = X();
    // Both tweens drive X, so a negative value shows that the later one decides.
    EXPECT_LT(reached, 0);
    Tweens::Kill(object);
    game.Wait(1);
    EXPECT_EQ(X(), reached);
    EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(TweenTest, RealTimeTweensRunThroughAFreezeAtTheirOwnSpeed) {
    Time::SetScale(0);
    Tweens::LocalMoveX(object, 1, 1);
    const Tween kept = Tweens::LocalMoveY(object, 1, 1).SetRealTime().SetSpeed(2).SetKeptAlive();
    game.Wait(0.5);
    // X stands still at time scale 0, while the real-time tween covers its one second in half the
    // time at speed 2.
    EXPECT_EQ(object->LocalPosition(), Vec3(0, 1, 0));
    // Being kept alive, the tween stays active after its end instead of being dropped.
    EXPECT_TRUE(kept.IsActive() && !kept.IsPlaying());
}

TEST_F(TweenTest, ATurnTakesTheShortWayUnlessItKeepsWholeTurns) {
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, read as 315. Keeping
    // whole turns passes through 270 / 2 = 135.
    for (const auto& [mode, halfway] : {std::pair(RotateMode::ShortestWay, 315), {RotateMode::WholeTurns, 135}}) {
        object->SetLocalEulerAngles(Vec3(0));
        const Tween turn = Tweens::LocalRotate(object, {0, 0, 270}, 1, mode).SetEase(Ease::Linear);
        game.Wait(0.5);
        EXPECT_NEAR(object->LocalEulerAngles().z, halfway, 0.01);
        turn.Kill();
    }
}

TEST_F(TweenTest, ShakesAndPunchesComeHomeAndAPathKeepsAnEvenPace) {
    Tweens::ShakePosition(object, 1, 0.5f);
    Tweens::PunchRotation(object, {0, 0, 30}, 1);
    game.Wait(0.1);
    EXPECT_NEAR(glm::length(object->LocalPosition()), 0.5, 0.01);
    EXPECT_NEAR(object->LocalEulerAngles().z, 30, 0.1);
    game.Wait(0.9);
    EXPECT_LT(glm::length(object->LocalPosition()) + object->LocalEulerAngles().z, 1e-4);

    Tweens::Path(object, {{1, 0, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    game.Wait(0.5);
    // The path runs from 0 over 1 to 4, so half its length is 2. Giving both stretches equal time
    // would leave X at 1.
    EXPECT_NEAR(X(), 2, 0.01);
    game.Wait(0.5);
    EXPECT_NEAR(X(), 4, 1e-5);
}

TEST(Ease, EveryEaseIsContinuous) {
    // Relies on the enum's values running without gaps from 0 up to InOutBounce. A step of 0.001
    // may change the result by at most 0.05, which leaves room for steep curves but not for jumps.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05) << index << " at " << t;
        }
    }
}

}  // namespace
}  // namespace Brackwood
