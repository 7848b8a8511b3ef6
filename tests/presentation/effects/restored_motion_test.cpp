/*
 * Saves a scene half a second into four ten-second motions, loads it back, and checks that the two
 * one-shot motions then stand at their end while the two looping ones are still under way.
 */
#include "presentation/watching.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

TEST(RestoredMotion, WhatHasAlreadyHappenedIsShownAtItsEndAndLoopsGoOn) {
    TestGame game;
    game.LoadSceneText(R"(
        - {name: Saves, components: [{Serializer: {}}]}
    )");
    game.WriteScene("D1M", R"(
        - {name: Slid, components: [{TweenAction: {targetVector: [1, 0], duration: 10}}]}
        - {name: Sliding, components: [{TweenAction: {targetVector: [1, 0], duration: 10, loop: true}}]}
        - name: Opened
          components:
            - Animator: {states: [{name: Open, tracks: [{target: ., x: [[0, 0], [10, 1]]}]}]}
            - AnimatorEndPoseOnLoad: {}
        - name: Swinging
          components:
            - Animator: {states: [{name: Swing, loop: true, tracks: [{target: ., x: [[0, 0], [10, 1]]}]}]}
            - AnimatorEndPoseOnLoad: {}
    )");
    // The tweens and the animated tracks alike run from x 0 to x 1, so an exact 1 means the end
    // has been reached.
    const auto isAtEnd = [&](const char* name) { return game.Find(name)->LocalPosition().x == 1; };

    game.LoadScene("D1M");
    game.Wait(0.5);
    for (const char* name : {"Slid", "Sliding", "Opened", "Swinging"}) EXPECT_FALSE(isAtEnd(name)) << name;

    Serializer::instance->SaveAllData();
    Serializer::instance->LoadAllData("", true);
    game.Wait(0.5);
    // About one second of the ten has been played in total, so an x of 1 can only come from the
    // load.
    EXPECT_TRUE(isAtEnd("Slid"));
    EXPECT_TRUE(isAtEnd("Opened"));
    for (const char* name : {"Sliding", "Swinging"}) {
        EXPECT_FALSE(isAtEnd(name)) << name;
        EXPECT_GT(game.Find(name)->LocalPosition().x, 0) << name;
    }
}

}  // namespace
}  // namespace Brackwood
