/*
 * Loads small scenes with sprite and animation components, calls the components as a scene event
 * would, and reads the result from the renderers and the object tree. Each test builds its own
 * TestGame, so nothing carries over from one to the next. Refused calls are recognised by what the
 * game logs.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "presentation/effects/sprite_afterimage.h"
#include "presentation/effects/sprite_swaps.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

TEST(SpriteSwaps, PickFromTheirListsAndRefuseAnIndexOutside) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: Prop
          art: fixtures/bedroom#portrait
          components:
            - SetSprite: {spriteOptions: [fixtures/bedroom#bed], spriteRenderers: [.]}
            - SetSpriteColor: {colorOptions: ["#000000"], spriteRenderers: [.]}
            - SpriteRandomizer:
                spriteOtions: [fixtures/bedroom#bed, fixtures/bedroom#window]
                targetSpriteRenderer: .
                showAndHide: true
    )");
    const auto prop = game.Get<SpriteRenderer>();
    const auto portrait = prop->sprite;

    // Both lists hold one entry, so 1 is just past the end and -1 just before the start. Either
    // call must log and leave the renderer as it was.
    game.Get<SetSprite>()->SetSpriteFromList(1);
    game.Get<SetSpriteColor>()->SetColor(-1);
    EXPECT_TRUE(game.Logged("no sprite 1"));
    EXPECT_TRUE(game.Logged("no colour -1"));
    EXPECT_TRUE(prop->sprite == portrait && prop->color == kWhite);

    game.Get<SetSprite>()->SetSpriteFromList(0);
    game.Get<SetSpriteColor>()->SetColor(0);
    EXPECT_TRUE(prop->sprite != portrait && prop->color == kBlack);

    std::set<const Sprite*> seen;
    // ResetSprite brings the portrait back and hides the object, and RandomizeSprite shows it
    // again with a pick. If the two sprites are equally likely and picked independently, twenty
    // picks miss one of them about once in 500,000 runs.
    for (int swap = 0; swap < 20; ++swap) {
        game.Get<SpriteRandomizer>()->ResetSprite();
        EXPECT_TRUE(prop->sprite == portrait && !game.IsShown("Prop"));
        game.Get<SpriteRandomizer>()->RandomizeSprite();
        EXPECT_TRUE(game.IsShown("Prop"));
        seen.insert(prop->sprite.Get());
    }
    EXPECT_EQ(seen.size(), 2);
}

TEST(AnimatorSteering, CopiesRunOutOfStepAndAClipReachesTheScene) {
    TestGame game;
    game.WriteAsset("prefabs/crow.yaml", R"(
        name: Crow
        components:
          - Animator:
              states:
                - name: Hop
                  loop: true
                  tracks: [{target: ., x: {linear: [[0, 0], [1, 1]]}}]
                  events: [{at: 0.5, calls: [{call: AnimatorEventCoupler.ActivateAnimatorEvent}]}]
          - RandomAnimStartFrame: {animStateName: Hop}
          - AnimatorEventCoupler: {AnimatorEvent: [{target: /Feather, call: SetActive, with: true}]}
    )");
    game.LoadSceneText("[{prefab: crow, name: One}, {prefab: crow, name: Two}, {name: Feather, active: false}]");
    // The clip loops in one second, so 1.1 seconds take both crows past the event at 0.5 from
    // whatever frame they started.
    game.Wait(1.1);
    EXPECT_NE(game.Find("One")->LocalPosition().x, game.Find("Two")->LocalPosition().x);
    EXPECT_TRUE(game.IsShown("Feather"));
}

TEST(SpriteAfterimage, LeavesTwentyCopiesBehindTheSpriteAndClearsThemAway) {
    TestGame game;
    game.LoadSceneText(R"(
        - {name: Template, active: false, components: [{SpriteRenderer: {}}]}
        - name: Room
          position: [40, 0]
          children:
            - name: Ghost
              art: fixtures/bedroom#portrait
              components:
                - SpriteRenderer: {flipX: true}
                - SpriteAfterimage: {afterimageTemplate: /Template}
    )");
    // The room stands at x 40 and the ghost at its origin. A copy that took the ghost's world
    // position as its local one would show up at 80, which the position check below would catch.
    const auto room = game.Find("Room");
    const auto source = game.Get<SpriteRenderer>("Ghost");
    game.Get<SpriteAfterimage>()->PlayAfterimage();

    // Child 0 is the ghost itself, so the first copy is child 1, and the counts below leave one
    // child out.
    const auto copy = room->Child(1)->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(copy->IsActiveAndEnabled() && copy->flipX && copy->sprite == source->sprite);
    EXPECT_EQ(copy->Owner()->Position(), source->Owner()->Position());
    EXPECT_EQ(copy->sortingOrder, source->sortingOrder - 1);
    EXPECT_EQ(Watch(game, 3, [&] { return room->ChildCount() - 1; }).most, 20);
    EXPECT_EQ(room->ChildCount(), 1);
}

TEST(CustomMipLevel, SharpensOnlyWhatIsDrawnAtUnderAThird) {
    TestGame game;
    // At this camera size the screen has 200 pixels to the unit, as the drawings do.
    game.LoadSceneText(R"(
        - {name: Camera, position: [0, 0, -10], components: [{Camera: {orthographicSize: 1.8}}]}
        - {name: Quarter, art: fixtures/bedroom#portrait, scale: 0.25, components: [{CustomMipLevel: {}}]}
        - {name: Half, art: fixtures/bedroom#bed, scale: 0.5, components: [{CustomMipLevel: {}}]}
    )");
    // With scale 1 drawn pixel for pixel, 0.25 squeezes four texels into a screen pixel along each
    // axis and gets the bias, while 0.5 squeezes two and keeps 0.
    EXPECT_EQ(game.Get<SpriteRenderer>("Quarter")->sprite->GetTexture()->MipBias(), -0.5f);
    EXPECT_EQ(game.Get<SpriteRenderer>("Half")->sprite->GetTexture()->MipBias(), 0);
}

}  // namespace
}  // namespace Brackwood
