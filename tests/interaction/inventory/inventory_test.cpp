/*
 * Builds a room with more collectable things than the inventory has slots and plays it by taps and
 * drags, checking what each slot holds, which name is shown and whether the extra column is open.
 * Item definitions and scene text are generated together, so thing, item and place with the same
 * number belong together. The tests then read the live visualiser, while the inventory system
 * keeps the wider list that also counts items waiting for a slot. Column behaviour is repeated on
 * several devices, since the number of slots per column differs between them.
 */
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_loader.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "interaction/inventory/inventory_visualiser_2d.h"
#include "state/item_definition.h"
#include "state/serializer.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

constexpr std::array kIcons{"inked-feather", "wood",   "match",    "pot", "oats",  "milk",
                            "sugar",         "cookie", "porridge", "egg", "scroll"};
// One more than the 14 slots of two desktop columns of seven, so the last thing, Thing14, has to
// wait.
constexpr int kThings = 15;

/// A kitchen with more things in it than the inventory has slots. "ThingN" fits "PlaceN".
class Inventory : public testing::Test {
protected:
    explicit Inventory(const SimulatedDevice& device = SimulatedDevice::Desktop()) : game({.device = device}) {
        std::string items = "ItemDefinitionSO:\n";
        std::string scene = R"(
- prefab: persistent
- {prefab: gameplay, with: {startView: /Larder}}
- {name: Larder, components: [Camera2DView: {leftView: /Larder, rightView: /Larder}], children: [{name: Wall, art: house/kitchen#room}]}
)";
        for (int thing = 0; thing < kThings; ++thing) {
            const char* icon = kIcons[thing % kIcons.size()];
            // There are fewer icons than things, so Thing11 starts again at the first icon. The
            // items share one display name, so the bubble's text does not tell them apart. Doubled
            // braces come out of fmt::format as single ones.
            items += fmt::format(R"(
  Item{}:
    stateNames: [InRoom, Carried]
    isInventoryItem: true
    inventoryData: {{displayNameLingo: Parlour/Feather, inventorySprite: morning/items#{}, pickedUpStateIndex: 1}})",
                                 thing, icon);
            // Things stand in rows of five above the middle and their places in matching rows
            // below. Integer division picks the row: thing 7 has column 2 and row 1, so x is -0.8,
            // the thing is at y 0.9 and its place at y -1.0.
            scene += fmt::format(R"(
- name: Thing{0}
  art: morning/items#{1}
  position: [{2}, {3}, -1]
  scale: 0.5
  components:
    - BoxCollider: {{}}
    - PickupTween: {{onPickupComplete: [{{asset: Item{0}, call: SetStateIndex, with: 1}}]}}
    - PickUp2DInteractable: {{item: Item{0}, animated: true}}
    - ItemRepresenter: {{item: Item{0}, shownIn: [InRoom]}}
- name: Place{0}
  position: [{2}, {4}, -1]
  components: [BoxCollider: {{size: [0.5, 0.5, 0.1]}}, PlaceInteractable: {{requiredItem: Item{0}}}])",
                                 thing, icon, thing % 5 * 0.8 - 2.4, thing / 5 * 0.6 + 0.3, thing / 5 * -0.6 - 0.4);
        }
        game.WriteAsset("items/larder.yaml", items);
        game.LoadSceneText(scene, "D1M");
    }

    static InventoryVisualiser& View() { return *InventorySystem::instance->visualiser; }
    static Ref<UIInteractable> Slot(int index) { return View().inventoryRenderers.at(index); }
    // The slot's own object is the icon, which travels with the finger; its parent stays put, so
    // gestures aim at the parent.
    static Spot Frame(int index) { return Slot(index)->Owner()->Parent(); }
    static std::string In(int slot) {
        return Slot(slot)->myInteractable ? Slot(slot)->myInteractable->Owner()->Name() : "";
    }
    static bool IsOnScreen(const Spot& spot) { return Rect{Vec2(0), Screen::Size()}.Contains(spot.point); }

    // Gives the empty string unless the label is nearly opaque and nearly full size, so a bubble
    // still growing or fading counts as no name.
    std::string ShownName() {
        const auto label = game.Find("NameBubble")->GetComponentInChildren<TextLabel>();
        return label->color.a > 0.9f && label->Owner()->WorldScale().x > 0.9f ? label->Text() : "";
    }
    // The pause lets the tap's animations play, yet is short enough for a name to be still
    // readable afterwards.
    void Tap(const Spot& spot) {
        game.Tap(spot);
        game.Wait(0.7);
    }
    void Drag(const Spot& from, const Spot& to) {
        game.Drag(from, to, 0.5);
        game.Wait(0.7);
    }
    // Takes Thing0 upwards, one after another, so in an empty inventory ThingN ends up in slot N
    // as long as there are slots.
    void PickUp(int count) {
        for (int thing = 0; thing < count; ++thing) {
            game.Tap(fmt::format("Thing{}", thing));
            game.Wait(1.4);
        }
    }

    TestGame game;
};

struct Machine {
    const char* name;
    SimulatedDevice device;
    int slotsPerColumn;
    std::optional<PixelSize> resizeTo;
};

class InventoryOn : public testing::WithParamInterface<Machine>, public Inventory {
protected:
    InventoryOn() : Inventory(GetParam().device) {
        // The base constructor has already loaded the scene, so this resize reaches an inventory
        // that is laid out and has to adapt.
        if (const auto size = GetParam().resizeTo) game.Resize(size->width, size->height);
    }
};

INSTANTIATE_TEST_SUITE_P(Every, InventoryOn,
                         testing::Values(Machine{"Desktop", SimulatedDevice::Desktop(), 7},
                                         Machine{"Phone", SimulatedDevice::Phone(), 6},
                                         Machine{"Tablet", SimulatedDevice::Tablet(), 7},
                                         Machine{"ResizedWindow", SimulatedDevice::Desktop(), 7, PixelSize{700, 600}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(InventoryOn, AnItemIsPickedUpNamedMovedAndUsed) {
    PickUp(2);
    EXPECT_EQ(In(0), "Thing0");
    EXPECT_EQ(ShownName(), "Freshly inked feather");
    game.Wait(3);
    EXPECT_EQ(ShownName(), "");

    Drag(Frame(0), Frame(3));
    EXPECT_EQ(In(0), "");
    EXPECT_EQ(In(3), "Thing0");
    EXPECT_NE(ShownName(), "");
    // The name from the move must be gone, or the check after the next tap would pass without that
    // tap showing anything.
    game.Wait(3);

    Tap(Frame(3));
    EXPECT_NE(ShownName(), "");
    EXPECT_EQ(Slot(3)->MyImage->color, kBlack);
    Tap(Frame(3));
    EXPECT_EQ(ShownName(), "");
    EXPECT_EQ(Slot(3)->MyImage->color, kWhite);

    // Tapping works in two steps: the first tap selects the item, the second names its target,
    // here an empty slot and then the matching place.
    Tap(Frame(3));
    Tap(Frame(4));
    EXPECT_EQ(In(4), "Thing0");
    Tap(Frame(4));
    Tap("Place0");
    EXPECT_EQ(In(4), "");
    EXPECT_EQ(Slot(4)->MyImage->color.a, 0);

    game.Press(Frame(1));
    game.MoveTo("Place0", 0.3);
    game.Wait(1);
    EXPECT_LT(glm::distance(Spot(Slot(1)).point, Spot("Place0").point), 2) << "the icon keeps up with the finger";
    game.Release();
    game.Wait(0.3);
    EXPECT_LT(glm::distance(Spot(Slot(1)).point, Frame(1).point), 0.1f) << "and flies back from the wrong place";

    Drag(Frame(1), "Place1");
    EXPECT_TRUE(InventorySystem::instance->interactables.empty());
    EXPECT_EQ(View().GetItemCount(), 0);
}

TEST_P(InventoryOn, TheExtraColumnOpensAndCloses) {
    const int firstExtra = GetParam().slotsPerColumn;
    ASSERT_EQ(View().PrimarySlotCount(), firstExtra);
    PickUp(firstExtra + 1);
    EXPECT_FALSE(IsOnScreen(Frame(firstExtra)));

    // Both spots are worked out while the column is closed. The first is a point in the room; the
    // second is the toggle's closed position, moved sideways by the distance between the two
    // columns, where it is to be tapped once the column is open.
    for (const Spot& closer :
         {Spot::OnScreen(0.3f, 0.95f), Spot("Toggle") + (Frame(0).point - Frame(firstExtra).point) * Vec2(1, 0)}) {
        Tap("Toggle");
        for (int slot = 0; slot < 2 * firstExtra; ++slot) EXPECT_TRUE(IsOnScreen(Frame(slot)));
        Tap(closer);
        EXPECT_FALSE(game.IsShown("Extra"));
    }

    Tap("Toggle");
    Drag(Frame(firstExtra / 2), Frame(firstExtra + 2));
    EXPECT_NE(In(firstExtra + 2), "");
    EXPECT_TRUE(game.IsShown("Extra"));
    // Using an item closes the column although slot firstExtra + 2 is still filled. The later move
    // back to the main column empties the extra one, so then the toggle goes too.
    Drag(Frame(firstExtra), fmt::format("Place{}", firstExtra));
    EXPECT_FALSE(game.IsShown("Extra"));

    Tap("Toggle");
    Drag(Frame(firstExtra + 2), Frame(firstExtra / 2));
    EXPECT_NE(In(firstExtra / 2), "");
    EXPECT_FALSE(game.IsShown("Extra"));
    EXPECT_FALSE(game.IsShown("Toggle"));
}

TEST_F(Inventory, AColumnReopenedWhileItClosesStaysOpen) {
    PickUp(8);
    Tap("Toggle");
    // This is the plain game.Tap without the pause, so the next tap arrives while the column is
    // still closing.
    game.Tap("Toggle");
    Tap("Toggle");
    EXPECT_TRUE(game.IsShown("Extra"));
}

TEST_F(Inventory, AnItemWithoutASlotWaitsForOne) {
    PickUp(kThings);
    EXPECT_EQ(View().GetItemCount(), kThings - 1);
    Drag(Frame(2), "Place2");
    EXPECT_EQ(In(2), "Thing14");

    Drag(Frame(1), "Place1");
    // Index 99 is past the last slot, so the item goes to a free one instead. Slot 1 is the one
    // just emptied, as slot 2 was refilled by Thing14.
    InventorySystem::instance->AddInteractable(game.Get<PickUpInteractable>("Thing2"), 99, true, true);
    EXPECT_EQ(In(1), "Thing2");
}

TEST_F(Inventory, TakingAnItemThatWaitsLeavesTheSlotsAlone) {
    PickUp(kThings);
    InventorySystem::instance->RemoveInteractable(game.Get<PickUpInteractable>("Thing14"));
    EXPECT_EQ(View().GetItemCount(), kThings - 1);

    // Thing14 no longer waits, so the freed slot stays empty and 13 of the 15 things are left.
    Drag(Frame(2), "Place2");
    EXPECT_EQ(In(2), "");
    EXPECT_EQ(InventorySystem::instance->interactables.size(), kThings - 2);
}

TEST_F(Inventory, TheSelectionStepsOverEmptySlotsAndRebindingClosesTheGaps) {
    PickUp(3);
    Drag(Frame(1), Frame(5));
    Tap(Frame(2));
    // Slots 0, 2 and 5 are filled and 2 is selected. Next passes 3 and 4 to reach 5, then wraps to
    // 0; previous wraps from 0 back to 5.
    for (const int next : {5, 0}) {
        View().SelectNextItemInInventory();
        EXPECT_EQ(View().currentInteractable, Slot(next));
    }
    View().SelectPreviousItemInInventory();
    EXPECT_EQ(View().currentInteractable, Slot(5));

    SelectionManager::instance->DeselectElement(false);
    View().RebindToCurrentSlots(true);
    EXPECT_EQ(In(0) + In(1) + In(2) + In(5), "Thing0Thing2Thing1");
}

TEST_F(Inventory, TheVignetteIsShiftedFromItsRestAndComesBack) {
    const auto vignette = game.Get<UIRect>("Vignette");
    const Vec2 rest = vignette->AnchoredPosition();
    for (int time = 0; time < 2; ++time) {
        // The same call is made twice, and the second must again end at rest + 40, not at 80: the
        // offset counts from the rest position, not from the current one.
        View().MoveVignetteToOffset({40, 0}, 0.2f);
        game.Wait(0.3);
        EXPECT_EQ(vignette->AnchoredPosition(), rest + Vec2(40, 0));
    }
    View().ResetVignettePosition(0.2f);
    game.Wait(0.3);
    EXPECT_EQ(vignette->AnchoredPosition(), rest);
}

TEST_F(Inventory, AFadedInventoryTakesNoPressesUntilItIsBack) {
    PickUp(1);
    for (const float alpha : {0.f, 1.f}) {
        // The tap comes as the fade begins, so even the fade to 1 ignores it. The pause of 0.7
        // seconds in Tap outlasts the 0.5 second fade, so the tap after the loop counts.
        View().FadeInventory(alpha, 0.5f);
        Tap(Frame(0));
        EXPECT_FALSE(View().currentInteractable);
    }
    Tap(Frame(0));
    EXPECT_EQ(View().currentInteractable, Slot(0));
}

TEST_F(Inventory, CarriedItemsComeBackOnceAndQuietlyAndCanBeUsed) {
    PickUp(1);
    game.Wait(3);
    game.SoundsPlayed().clear();
    // State 1 is the carried one. Thing0 already sits in the inventory for Item0, so the rebuild
    // may add an object for Item4 alone, and running it twice must not double either.
    for (const char* name : {"Item0", "Item4"}) Assets::Load<ItemDefinitionSO>(name)->SetStateIndex(1);
    for (int time = 0; time < 2; ++time) game.Get<InventoryLoader>()->RebuildInventoryFromStates();

    EXPECT_EQ(View().GetItemCount(), 2);
    EXPECT_EQ(In(1), "[Inventory] Item4");
    EXPECT_EQ(Slot(1)->Owner()->LocalScale(), Vec3(1));
    game.Wait(1);
    EXPECT_EQ(ShownName(), "");
    EXPECT_TRUE(game.SoundsPlayed().empty());
    Drag(Frame(1), "Place4");
    EXPECT_EQ(In(1), "");
}

TEST_F(Inventory, WhatWasCarriedIsBackAfterARestart) {
    PickUp(2);
    game.Restart();
    game.LoadScene("D1M");
    Serializer::instance->LoadAllData("", false);
    game.Wait(0.5);
    EXPECT_EQ(In(0), "[Inventory] Item0");
    EXPECT_EQ(In(1), "[Inventory] Item1");
}

TEST_F(Inventory, ThePlainViewFillsItsSlotsInOrderAndIgnoresWhatItDoesNotShow) {
    const auto plain = World::Create("Plain")->AddComponent<InventoryVisualiser2D>();
    const auto slot = World::Create("Only", plain->Owner());
    slot->AddComponent<UIImage>();
    plain->inventoryRenderers = {slot->AddComponent<UIInteractable>()};
    game.Step();

    // The plain view has a single slot, taken by Thing0. Using Thing1, which it never showed, must
    // leave its count at 1; using Thing0 empties it. Frame still refers to the main view.
    PickUp(2);
    Drag(Frame(1), "Place1");
    EXPECT_EQ(plain->GetItemCount(), 1);
    Drag(Frame(0), "Place0");
    EXPECT_FALSE(plain->inventoryRenderers[0]->myInteractable);
}

}  // namespace
}  // namespace Brackwood
