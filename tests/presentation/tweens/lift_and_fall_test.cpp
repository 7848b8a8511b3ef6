/*
 * Plays the pickup and fall tweens on small object trees and checks how long they take and where
 * the parts end up. The scenes let an object hide itself on completion, or watch a shadow vanish,
 * so that WaitUntil can time the end.
 */
#include "presentation/tweens/fall_down_tween.h"
#include "presentation/tweens/fall_transforms_sequence_tween.h"
#include "presentation/tweens/pickup_tween.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

TEST(LiftAndFall, PartsLiftOnceAndCompleteEvenWhileTimeStandsStill) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Twigs
          components: [PickupTween: {shadowGO: Shadow, whooshSounds: [effects/whoosh]}]
          children:
            - {name: Twig, components: [PickupPartTween: {}]}
            - {name: Shadow, components: [PickupShadowTween: {}]})");
    // The second call must change nothing: one sound is heard in the end, not two.
    for (int time = 0; time < 2; ++time) game.Get<PickupTween>()->PlayPickup();
    game.Wait(0.3);
    Time::SetScale(0);
    // The 0.3 seconds already played and these 0.6 make a pickup of about 0.9 seconds, whose
    // remainder runs although the time scale is 0.
    EXPECT_NEAR(game.WaitUntil([&] { return !game.IsShown("Shadow"); }), 0.6, 0.04);
    EXPECT_GT(game.Find("Twig")->Position().y, 0);
    EXPECT_EQ(game.Find("Twigs")->Position().y, 0);
    EXPECT_EQ(game.SoundsPlayed().size(), 1);
}

TEST(LiftAndFall, AFallEndsWhereTheObjectStood) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Key
          position: [0, 1]
          components: [FallDownTween: {playOnEnable: true, onFallComplete: [{call: SetActive, with: false}]}])");
    // The object is lifted by 0.6 as soon as the tween is enabled, and it falls back to its own
    // height of 1, not to 0.
    EXPECT_NEAR(game.Find("Key")->Position().y, 1.6f, 0.02f);
    EXPECT_NEAR(game.WaitUntil([&] { return !game.IsShown("Key"); }), 0.7, 0.04);
    EXPECT_FLOAT_EQ(game.Find("Key")->Position().y, 1);
}

TEST(LiftAndFall, MarkedPartsFallOnTheirOwn) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Crumbs
          components: [FallDownTween: {playOnEnable: true, onFallComplete: [{call: SetActive, with: false}]}]
          children: [{name: Crumb, components: [FallPartTween: {}]}])");
    // The marked child is lifted in place of its parent, which stays at 0 while the child falls.
    EXPECT_GT(game.Find("Crumb")->Position().y, 0.55f);
    EXPECT_EQ(game.Find("Crumbs")->Position().y, 0);
    EXPECT_NEAR(game.WaitUntil([&] { return !game.IsShown("Crumbs"); }), 0.9, 0.04);
    EXPECT_FLOAT_EQ(game.Find("Crumb")->Position().y, 0);
}

TEST(LiftAndFall, ASequenceReportsItsProgressInOrder) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Wall
          components: [FallTransformsSequenceTween: {objectsToFall: [A, B, ~, C, D], fallByY: 2, completeProgress: 0.5}]
          children: [{name: A}, {name: B}, {name: C}, {name: D, position: [0, 1]}])");
    const auto fall = game.Get<FallTransformsSequenceTween>();
    std::string heard;
    fall->onProgress01.Add(fall.Get(), [&](float progress) { heard += fmt::format("{} ", progress); });
    fall->onFinished.Add(fall.Get(), [&] { heard += "finished "; });
    fall->onAllFinished.Add(fall.Get(), [&] { heard += "all"; });

    fall->Play();
    EXPECT_NEAR(game.WaitUntil([&] { return heard.ends_with("all"); }), 0.8, 0.04);
    // The empty entry does not count, so four objects give steps of 0.25. With completeProgress at
    // 0.5, onFinished comes right after the second object's report, ahead of the other two.
    EXPECT_EQ(heard, "0.25 0.5 finished 0.75 1 all");
    // D starts at 1 and falls by 2.
    EXPECT_FLOAT_EQ(game.Find("D")->Position().y, -1);
}

}  // namespace
}  // namespace Brackwood
