/*
 * Plays a two-state animator on a probe object and checks its poses, its current state and its
 * events through the probe's journal. The fixture starts the looping Idle state, and a trigger
 * leads to Hop, whose `next` leads back to Idle.
 */
#include "engine/animation/animator.h"

#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public ProbeTest {
protected:
    AnimatorTest() {
        game.LoadSceneText(R"(
            - name: P
              position: [5, 0]
              components:
                - Probe: {}
                - Animator:
                    states:
                      - name: Idle
                        loop: true
                        tracks: [{target: ., x: {linear: [[0, 0], [1, 1]]}}]
                        events: [{at: 0.5, calls: [{call: Probe.Note, with: tick}]}]
                      - name: Hop
                        trigger: Go
                        next: Idle
                        tracks: [{target: ., y: [[0, 0], [0.5, 2]]}, {target: Dust, active: [[0, 0], [0.4, 1]]}]
                        events: [{at: 0.5, calls: [{call: Probe.Note, with: landed}]}]
              children: [{name: Dust}]
        )");
        animator = game.Get<Animator>();
        animator->Play("Idle");
        // Drops what loading noted, so that the tests see nothing but animation events.
        Probe::Take();
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, AStateLoopsFromTheRestPoseUntilATriggerLeadsAwayAndBack) {
    // Two whole loops and a quarter: x is the rest position 5 plus 0.25, and the tick at 0.5 has
    // passed twice.
    game.Wait(2.25);
    EXPECT_NEAR(animator->Owner()->Position().x, 5.25, 1e-3);
    animator->SetTrigger("Go");
    game.Wait(0.25);
    EXPECT_NEAR(animator->Owner()->Position().y, 1, 1e-3);
    EXPECT_FALSE(game.IsShown("Dust"));
    // Now 0.55 s after the trigger: Dust appeared at 0.4, and Hop ended at 0.5 and gave way to
    // Idle.
    game.Wait(0.3);
    EXPECT_TRUE(game.IsShown("Dust"));
    EXPECT_EQ(animator->CurrentState()->name, "Idle");
    EXPECT_THAT(Probe::Take(), ElementsAre("P.tick", "P.tick", "P.landed"));
}

TEST_F(AnimatorTest, PlayedAtItsEndAStateShowsItsLastPoseWithoutItsEvents) {
    animator->PlayAt("Hop", 1);
    // No time passes, so this applies the pose without crossing the event at 0.5.
    animator->Advance(0);
    EXPECT_EQ(animator->Owner()->Position().y, 2);
    EXPECT_THAT(Probe::Take(), IsEmpty());
}

}  // namespace
}  // namespace Brackwood
