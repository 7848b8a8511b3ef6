/*
 * Checks how a canvas places, layers, redraws and fades what lies under it. The fixture loads one
 * small scene with two canvases, and each test changes it and then reads back rectangles, hit
 * lists or the count of layout work. Most changes show only after a step, a wait or a call that
 * updates the layout, so the order of calls within a test matters. The expected numbers follow
 * from a reference size of 640 by 360 units, which the scaler fits to the screen.
 */
#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_tweens.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    // Taking x and y through Vec2 lets one matcher serve values with a third component too; z is
    // ignored.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class Canvas : public testing::Test {
protected:
    // Icon names no UIRect but still gets one that fills Corner, and its canvas is nested, so its
    // sorting order of 9 is idle until it overrides. Rig is moved off the origin so that a canvas
    // that followed its parent would be noticed.
    Canvas() {
        game.LoadSceneText(R"(
            - name: Rig
              position: [40, 3]
              children:
                - name: Canvas
                  components: [UICanvas: {}, UIScaler: {referenceResolution: [640, 360]}]
                  children:
                    - name: Corner
                      components: [UIRect: {anchor: TopRight, position: [-10, -10], size: [100, 50]}, UIImage: {}]
                      children:
                        - {name: Icon, components: [UIImage: {}, UICanvas: {sortingOrder: 9}]}
                    - name: Column
                      components:
                        - UIRect: {anchor: LeftEdge, size: [100, -20]}
                        - UIStack: {spacing: 10, controlWidth: true, controlHeight: true}
                      children:
                        - {name: A, components: [UILayoutItem: {preferredSize: [60, 60]}]}
                        - {name: B, components: [UILayoutItem: {preferredSize: [80, 40]}]}
            - name: Front
              components: [UICanvas: {sortingOrder: 5}]
              children:
                - {name: Veil, components: [UIImage: {color: [0, 0, 0, 0]}]}
        )");
        corner = game.Get<UIRect>("Corner");
    }

    static std::vector<std::string> Names(const std::vector<UIHit>& hits) {
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const UIHit& hit : hits) names.push_back(hit.object->Name());
        return names;
    }

    TestGame game;
    Ref<UIRect> corner;
};

TEST_F(Canvas, AnchorsFollowTheScreenAndNotTheCanvassParent) {
    // The scale is 2 on a 1280 by 720 screen, so an inset of 10 units puts the corner at 1280 - 20
    // and 720 - 20.
    EXPECT_THAT(corner->WorldRect().max, IsNear(1260, 700));
    game.Resize(2340, 1080);
    game.Find("Rig")->SetLocalPosition({-7, 2, 0});
    game.Find("Rig")->SetLocalEulerAngles({0, 0, 30});
    game.Step();
    // The smaller ratio wins: 1080 / 360 is 3, while 2340 / 640 is about 3.66. The inset is then
    // 30 pixels, and the size of 100 by 50 units becomes 300 by 150.
    EXPECT_THAT(corner->WorldRect().max, IsNear(2310, 1050));
    EXPECT_THAT(game.Get<UIRect>("Icon")->WorldRect().Size(), IsNear(300, 150));
}

TEST_F(Canvas, LocalAndAnchoredPositionsStayInStep) {
    Tweens::LocalMoveX(corner->Owner(), 300, 0.2f);
    Tweens::AnchoredMoveY(corner, -40, 0.2f);
    game.Wait(0.3);
    // Local positions count from the centre of the canvas, anchored ones from the top right
    // corner, so a local x of 300 is 300 - 320 = -20.
    EXPECT_THAT(corner->AnchoredPosition(), IsNear(-20, -40));
    game.Resize(1280, 960);
    // The scale stays 2 but the canvas grows to 480 units high, so the anchored -40 now means 240
    // - 40 = 200.
    EXPECT_THAT(corner->Owner()->LocalPosition(), IsNear(300, 200));

    const auto copy = Instantiate(corner->Owner(), game.Find("Canvas"));
    EXPECT_THAT(copy->LocalPosition(), IsNear(300, 200));
    copy->SetParent(game.Find("Column"));
    // With the stack on, the copy would be arranged as one more item of the column.
    game.Get<UIStack>()->SetEnabled(false);
    game.Step();
    // A new parent keeps the place on the screen: 640 + 2 * 300 and 480 + 2 * 200.
    EXPECT_THAT(copy->Position(), IsNear(1240, 880));
}

TEST_F(Canvas, HitsComeTopmostFirstBySortingOrder) {
    const Vec2 point(corner->WorldCentre());
    std::vector<UIHit> hits;
    UI::Raycast(point, hits);
    // Veil is fully transparent and still takes hits.
    EXPECT_THAT(Names(hits), ElementsAre("Veil", "Icon", "Corner"));

    game.Get<UICanvas>("Icon")->SetOverrideSorting(true);
    // A flat z scale leaves Corner hittable; a zero in x, further down, does not.
    corner->Owner()->SetLocalScale({1, 1, 0});
    UI::Raycast(point, hits);
    EXPECT_THAT(Names(hits), ElementsAre("Icon", "Veil", "Corner"));

    game.Get<UIImage>("Icon")->raycastTarget = false;
    game.Get<UICanvas>("Canvas")->Raycast(point, hits);
    // A canvas asked directly leaves out Veil, which belongs to the other canvas. The same vector
    // is reused, so a raycast must replace its old contents.
    EXPECT_THAT(Names(hits), ElementsAre("Corner"));
    corner->Owner()->SetLocalScale({0, 1, 0});
    game.Get<UICanvas>("Canvas")->Raycast(point, hits);
    EXPECT_THAT(hits, testing::IsEmpty());
}

TEST_F(Canvas, AStackArrangesOnDemandAndFreezesWhenDisabled) {
    const auto second = game.Get<UIRect>("B");
    // B's centre lies below A, the gap and half of itself: 60 + 10 + 40 / 2 = 90.
    EXPECT_THAT(second->AnchoredPosition(), IsNear(50, -90));
    game.Get<UILayoutItem>("B")->flexibleSize = {1, 1};
    UI::UpdateLayout();
    // The column is 360 - 20 = 340 units high, and the flexible B takes what A and the gap leave:
    // 340 - 60 - 10 = 270.
    EXPECT_THAT(second->Size(), IsNear(100, 270));

    game.Get<UIStack>()->SetEnabled(false);
    game.Find("A")->SetActive(false);
    game.Step();
    EXPECT_THAT(second->Size(), IsNear(100, 270));
}

TEST_F(Canvas, OnlyAChangeUnderACanvasLaysItOutAgain) {
    // A flame out in the world, and a lamp beside the canvas on the same rig, blink on and off.
    const auto flame = World::Create("Flame");
    const auto lamp = World::Create("Lamp", game.Find("Rig"));
    // Takes in the layout work of creating the objects before the count is read.
    game.Step();
    const int work = Service<UIChanges>().layoutWork;
    for (int frame = 0; frame < 4; ++frame) {
        flame->SetActive(frame % 2 == 1);
        lamp->SetActive(frame % 2 == 1);
        game.Step();
    }
    EXPECT_EQ(Service<UIChanges>().layoutWork, work);

    const auto second = game.Get<UIRect>("B");
    game.Find("A")->SetActive(false);
    game.Step();
    EXPECT_GT(Service<UIChanges>().layoutWork, work);
    // Without A, B moves to the top, with its centre at half its height of 40.
    EXPECT_THAT(second->AnchoredPosition(), IsNear(50, -20));
    game.Find("A")->SetActive(true);
    game.Step();
    EXPECT_THAT(second->AnchoredPosition(), IsNear(50, -90));
}

TEST_F(Canvas, ACrossFadeRunsInRealTimeApartFromTheColour) {
    const auto image = game.Get<UIImage>("Corner");
    Time::SetScale(0);
    image->CrossFadeAlpha(0, 0.4f);
    game.Wait(0.1);
    // A quarter of the 0.4 seconds has passed, although the time scale is zero.
    EXPECT_NEAR(image->DrawnAlpha(), 0.75f, 0.01f);
    EXPECT_EQ(image->color.a, 1);
    image->SetDrawnAlpha(1);
    game.Wait(0.5);
    // Setting the alpha by hand ends the fade; one still running would have reached 0 by now.
    EXPECT_EQ(image->DrawnAlpha(), 1);
}

}  // namespace
}  // namespace Brackwood
