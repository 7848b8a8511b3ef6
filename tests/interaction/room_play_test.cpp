/*
 * Plays a complete room on several screens and frame rates, moving between views by drags, arrows,
 * hotspots and the wheel, and carrying items from the room to the places where they are used. The
 * fixture loads the room, applies a later window size if there is one, and waits for rest, so each
 * test begins settled in the bedroom. Where the player looks is read from the camera and where the
 * game thinks it is from the view's name; the two differ while a neighbour is being previewed.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "state/item_definition.h"
#include "support/room_test.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::Not;

// The unnamed namespace keeps this type apart from the Machine of the inventory tests, which has
// other fields.
struct Machine {
    const char* name;
    Simulation simulation;
    std::optional<PixelSize> resizedTo;
};

// PrintToStringParamName builds the test names from this output, so a name must be unique and
// consist of letters, digits or underscores.
void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.name;
}

class RoomPlay : public RoomTest, public testing::WithParamInterface<Machine> {
protected:
    RoomPlay() : RoomTest(GetParam().simulation) {
        LoadRoom();
        if (const auto size = GetParam().resizedTo) game.Resize(size->width, size->height);
        Rest();
    }

    /// A point on a line across the top of the room, clear of the things in it.
    static Spot Across(float share) { return Spot::OnScreen(share, 0.85f); }
    // The world point behind the middle of the screen. Its x tells the views apart: 0 is the
    // bedroom, -40 the drive, and the wide view runs from 76 to 84.
    static Vec3 LookedAt() { return Camera::Main()->ScreenToWorld(Screen::Size() / 2.f, 20); }
    static int StateOf(const std::string& item) { return Assets::Load<ItemDefinitionSO>(item)->CurrentStateIndex(); }
    static Ref<UIInteractable> Slot(int index) {
        return InventorySystem::instance->visualiser->inventoryRenderers.at(index);
    }
    static size_t Carried() { return InventorySystem::instance->interactables.size(); }

    void DragAndRest(const Spot& from, const Spot& to) {
        game.Drag(from, to, 0.4);
        Rest();
    }
};

TEST_P(RoomPlay, TheMiddleAlwaysShowsAndTheDrawingFillsTheScreen) {
    // The bedroom is centred on 0, so doubling the world position of the top right corner gives
    // the visible width and height. A corner at (4, 2.4) would mean 8 by 4.8, inside the limits
    // below.
    const Vec2 shown = 2.f * Vec2(Camera::Main()->ScreenToWorld(Screen::Size(), 20));
    EXPECT_GE(shown.x, 7.76f);
    EXPECT_GE(shown.y, 4.659f);
    EXPECT_LE(shown.x, 11);
    EXPECT_LE(shown.y, 5.9f);
    const Rect vignette = game.Get<UIRect>("Vignette")->WorldRect();
    EXPECT_TRUE(vignette.Contains({0, 0}) && vignette.Contains(Screen::Size()));
}

TEST_P(RoomPlay, ADragPreviewsTheNeighbourAndTheReleaseGoesThere) {
    game.Press(Across(0.5f));
    // A drag across 0.24 of the screen does not move the view yet, while 0.3 starts the preview.
    // The view's name changes on the release, not before.
    game.MoveTo(Across(0.74f), 0.3);
    EXPECT_NEAR(LookedAt().x, 0, 0.001);
    game.MoveTo(Across(0.8f), 0.1);
    Rest();
    EXPECT_LT(LookedAt().x, -0.3f);
    EXPECT_EQ(View(), "Bedroom");

    game.Release();
    game.Wait(0.2);
    EXPECT_GT(game.Get<UIImage>("Gameplay/Hud/Fade")->DrawnAlpha(), 0.8f);
    Rest();
    EXPECT_EQ(View(), "Drive");
    EXPECT_NEAR(LookedAt().x, -40, 0.001);
    EXPECT_EQ(game.Get<UIImage>("Gameplay/Hud/Fade")->DrawnAlpha(), 0);
    EXPECT_THAT(game.SoundsPlayed(), Contains("ui/view-change"));

    // The drive has no neighbour in this direction, so the same drag that led here from the
    // bedroom now leads nowhere.
    DragAndRest(Across(0.3f), Across(0.7f));
    EXPECT_EQ(View(), "Drive");
    DragAndRest(Across(0.7f), Across(0.3f));
    EXPECT_EQ(View(), "Bedroom");
}

TEST_P(RoomPlay, DraggingBackCancelsThePreview) {
    game.Press(Across(0.75f));
    game.MoveTo(Across(0.35f), 0.3);
    game.Wait(0.3);
    EXPECT_GT(LookedAt().x, 0.3f);
    // The finger was 0.4 from its start and previewed the right neighbour. Now it is 0.15 away,
    // too little to go there, so the release returns to the bedroom.
    game.MoveTo(Across(0.6f), 0.2);
    game.Release();
    Rest();

    EXPECT_EQ(View(), "Bedroom");
    EXPECT_NEAR(LookedAt().x, 0, 0.001);
}

TEST_P(RoomPlay, ArrowsLeadToTheNeighboursAndSlidingOffOneCancels) {
    EXPECT_FALSE(game.IsShown("DownArrow"));
    game.Press("LeftArrow");
    game.Wait(0.3);
    EXPECT_LT(LookedAt().x, -0.3f);
    game.MoveTo(Across(0.2f), 0.1);
    game.Release();
    Rest();
    EXPECT_EQ(View(), "Bedroom");

    // Each step starts in the view where the one before ended, so the order of the rows matters.
    const std::pair<const char*, const char*> walk[] = {
        {"LeftArrow", "Drive"}, {"RightArrow", "Bedroom"}, {"UpArrow", "Attic"}, {"DownArrow", "Bedroom"}};
    for (const auto& [arrow, view] : walk) {
        ASSERT_TRUE(game.IsShown(arrow)) << arrow;
        TapAndRest(arrow);
        EXPECT_EQ(View(), view);
    }
}

TEST_P(RoomPlay, AHotspotGoesCloseAndTheWheelStepsBack) {
    const float restSize = Camera::Main()->orthographicSize;
    game.Tap("ToPortrait");
    game.Wait(0.4);
    EXPECT_EQ(View(), "Portrait");
    // Checked in mid-transition: on the way in, the new view starts larger than its rest size and
    // narrows; on the way back it starts smaller and widens.
    EXPECT_GT(Camera::Main()->orthographicSize, restSize);
    Rest();
    EXPECT_FALSE(game.IsShown("LeftArrow") || game.IsShown("RightArrow") || game.IsShown("UpArrow"));

    game.Scroll(1);
    Rest();
    EXPECT_EQ(View(), "Portrait");
    game.Scroll(-1);
    game.Wait(0.4);
    EXPECT_EQ(View(), "Bedroom");
    EXPECT_LT(Camera::Main()->orthographicSize, restSize);
    Rest();
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, restSize);
}

TEST_P(RoomPlay, AWideViewPansWithParallaxAndKeepsItsPlace) {
    const float sky = game.Find("Sky")->Position().x;
    const float weeds = game.Find("Weeds")->Position().x;
    const auto left = game.Get<UIImage>("LeftArrow");
    const auto right = game.Get<UIImage>("RightArrow");
    TapAndRest("RightArrow");
    EXPECT_NEAR(LookedAt().x, 76, 0.01);
    EXPECT_TRUE(left->color.a == 0 && !left->raycastTarget);

    // The finger crosses 0.625 of the screen and the view moves from 76 to 81, or 8 units per
    // screen width. The next drag, 0.7 from 80, would reach 85.6 but stops at the edge, 84.
    DragAndRest(Across(0.8f), Across(0.175f));
    EXPECT_NEAR(LookedAt().x, 81, 0.02);
    EXPECT_NEAR(game.Find("Sky")->Position().x, sky + 0.3f, 0.01);
    EXPECT_NEAR(game.Find("Weeds")->Position().x, weeds - 0.12f, 0.01);
    TapAndRest("LeftArrow");
    EXPECT_NEAR(LookedAt().x, 80, 0.02);

    DragAndRest(Across(0.8f), Across(0.1f));
    EXPECT_NEAR(LookedAt().x, 84, 0.01);
    EXPECT_TRUE(right->color.a == 0 && !right->raycastTarget);

    TapAndRest("DownArrow");
    EXPECT_NEAR(LookedAt().x, 0, 0.001);
    // Coming back leads to 84, where the view was left, not to 76, where the first visit began.
    TapAndRest("RightArrow");
    EXPECT_NEAR(LookedAt().x, 84, 0.01);
}

TEST_P(RoomPlay, AnItemIsTakenNamedAndUsedByTapThenPress) {
    // A press that travels a third of the screen height is a drag, not a tap, so the key stays
    // where it is.
    DragAndRest("Key", Spot("Key") + Vec2(0, Screen::Size().y / 3));
    EXPECT_EQ(Carried(), 0);
    TapAndRest("Key");
    EXPECT_FALSE(game.IsShown("Key"));
    EXPECT_EQ(StateOf("RoomKey"), 1);

    // The name shown at the pick-up has to vanish first, so that the bubble checked below comes
    // from tapping the slot.
    game.Wait(5);
    TapAndRest(Slot(0));
    EXPECT_EQ(game.Find("NameBubble")->GetComponentInChildren<TextLabel>()->Text(), "Key");
    EXPECT_GT(game.Find("NameBubble")->LocalScale().x, 0.9f);
    // The wrong place neither takes the key nor drops the selection, so the next press can still
    // use it. That one is a press without a release, as placing happens when the finger comes
    // down.
    TapAndRest("CarrotPlace");
    EXPECT_EQ(Carried(), 1);
    game.SoundsPlayed().clear();
    game.Press("KeyPlace");

    EXPECT_EQ(Carried(), 0);
    EXPECT_TRUE(game.IsShown("KeyOnBed"));
    EXPECT_FALSE(SelectionManager::instance->SelectedElement);
    EXPECT_THAT(game.SoundsPlayed(), Contains("ui/place"));
    EXPECT_THAT(game.SoundsPlayed(), Not(Contains("effects/cloth"))) << "the bed was pressed as well";
}

TEST_P(RoomPlay, AnItemIsMovedToAnotherSlotAndUsedByDragging) {
    TapAndRest("Bar");
    const Spot third(Slot(2));
    DragAndRest(Slot(0), third);
    EXPECT_FALSE(Slot(0)->myInteractable);
    ASSERT_TRUE(Slot(2)->myInteractable);

    DragAndRest(third, "KeyPlace");
    EXPECT_EQ(StateOf("RoomWindow"), 0);
    DragAndRest(third, "BarPlace");

    EXPECT_EQ(StateOf("RoomWindow"), 1);
    EXPECT_EQ(Carried(), 1) << "a tool is kept";
    EXPECT_EQ(View(), "Bedroom");

    // The bar is still in the third slot, and dropping it on a hotspot opens that view like a tap
    // would.
    DragAndRest(third, "ToPortrait");
    EXPECT_EQ(View(), "Portrait");
}

TEST_P(RoomPlay, ASecondTapPutsTheItemBack) {
    TapAndRest("Key");
    TapAndRest(Slot(0));
    TapAndRest(Slot(0));
    TapAndRest("KeyPlace");
    EXPECT_EQ(StateOf("RoomKey"), 1);
}

TEST_P(RoomPlay, DraggingAnItemDoesNotPanTheView) {
    TapAndRest("Key");
    TapAndRest("RightArrow");
    // In this wide view a drag that starts in the room would pan, so an unchanged 76 shows that
    // the item alone took the gesture.
    DragAndRest(Slot(0), Across(0.3f));
    EXPECT_NEAR(LookedAt().x, 76, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RoomPlay,
                         testing::Values(Machine{"Phone", {.device = SimulatedDevice::Phone(), .frameRate = 30}},
                                         Machine{"Tablet", {.device = SimulatedDevice::Tablet()}},
                                         Machine{"Desktop", {}}, Machine{"MadeSmall", {}, PixelSize{640, 480}},
                                         Machine{"MadeWide", {}, PixelSize{2520, 1080}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Brackwood
