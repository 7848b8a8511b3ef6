/*
 * Plays tiny rooms written as inline scene text and checks how buttons, triggers, hold areas,
 * pick-ups and places answer to taps, holds and drags. Subscribed callbacks append one word per
 * event to a shared list, so comparing that list catches a missing, repeated or misplaced event. A
 * room has to be loaded before callbacks are attached or the inventory is read, because both look
 * up live objects.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/interactables/hold_interactable.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "support/room_test.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

class Interactables : public RoomTest {
protected:
    /// Notes the object's events in `heard`.
    void Listen(const char* object) {
        InteractableBase* thing = game.Get<InteractableBase>(object).Get();
        thing->StartedInteraction.Add(thing, Note("start"));
        thing->StoppedInteraction.Add(thing, Note("stop"));
        thing->InteractableCompleted.Add(thing, Note("complete"));
    }

    std::function<void()> Note(const char* what) {
        // The callback keeps the bare pointer, not a copy of the text, so `what` must outlive it;
        // the callers here pass string literals.
        return [this, what] { heard.emplace_back(what); };
    }

    static Ref<UIInteractable> FirstSlot() { return InventorySystem::instance->visualiser->inventoryRenderers.at(0); }
    static size_t Carried() { return InventorySystem::instance->interactables.size(); }

    std::vector<std::string> heard;
};

TEST_F(Interactables, AButtonCompletesOnThePressAndIsDeafOnceDisabled) {
    LoadRoomOf("- {prefab: pressable, name: Bell}");
    Listen("Bell");
    TapAndRest("Bell");
    // The first tap gave start, complete, stop. This press adds start and complete, then the
    // button is disabled with the finger still down, so the release brings no second stop and the
    // last tap adds nothing.
    game.Press("Bell");
    game.Get<InteractableBase>("Bell")->SetEnabled(false);
    game.Release();
    TapAndRest("Bell");

    EXPECT_THAT(heard, ElementsAre("start", "complete", "stop", "start", "complete"));
}

TEST_F(Interactables, ATriggerFiresOnce) {
    LoadRoomOf("- {name: Trap, components: [{BoxCollider: {}}, {TriggerOnClicked: {}}]}");
    Listen("Trap");
    TapAndRest("Trap");
    TapAndRest("Trap");
    EXPECT_THAT(heard, ElementsAre("start", "stop"));
}

TEST_F(Interactables, AHoldFollowsAFingerThatCameDownElsewhere) {
    LoadRoomOf("- {name: Cat, components: [{BoxCollider: {}}, {HoldInteractable: {}}]}");
    HoldInteractable* cat = game.Get<HoldInteractable>("Cat").Get();
    cat->StartedHolding.Add(cat, Note("on"));
    cat->StoppedHolding.Add(cat, Note("off"));
    const Spot beside = Spot::InWorld({1.5f, 0, 0});

    game.Press(beside);
    // The finger lands 1.5 units beside the cat, so the press itself starts nothing. Sliding on,
    // off and on again gives on, off, on, and the release gives the last off.
    for (const Spot& spot : {Spot("Cat"), beside, Spot("Cat")}) game.MoveTo(spot, 0.1);
    game.Release();
    TapAndRest(beside);
    EXPECT_THAT(heard, ElementsAre("on", "off", "on", "off"));

    Destroy(game.Find("Cat"));
    TapAndRest(beside);
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(Interactables, APlainPickUpShrinksBeforeItIsCarried) {
    LoadRoomOf("- {name: Key, components: [{BoxCollider: {}}, {PickUpInteractable: {item: RoomKey}}]}");
    game.Tap("Key");
    // A bare Tap does not wait for the shrinking to end, so the key is still uncounted here; Rest
    // lets it finish.
    game.Wait(0.1);
    EXPECT_EQ(Carried(), 0);
    Rest();
    EXPECT_EQ(Carried(), 1);
    EXPECT_TRUE(game.Get<PickUpInteractable>("Key")->PickUpSprite);
    EXPECT_FALSE(game.Get<BoxCollider>("Key")->IsEnabled());
}

TEST_F(Interactables, ALiftingPickUpIsTakenOnce) {
    LoadRoomOf("- {prefab: pick_up, name: Key, with: {item: RoomKey}}");
    Listen("Key");
    // No rest follows this tap, so the next comes early. It still raises start and stop, but no
    // second complete.
    game.Tap("Key");
    TapAndRest("Key");
    EXPECT_THAT(heard, ElementsAre("start", "stop", "complete", "start", "stop"));
    EXPECT_EQ(Carried(), 1);
}

TEST_F(Interactables, APlaceTakesOneItemShowsItAndComesToRest) {
    LoadRoomOf(R"(
        - {name: One, position: [-2, 1], components: [{BoxCollider: {}}, {PickUp2DInteractable: {Name: Egg, item: RoomKey}}]}
        - {name: Two, position: [-2, -1], components: [{BoxCollider: {}}, {PickUp2DInteractable: {Name: Egg, item: RoomBar}}]}
        - name: Cup
          components:
            - SpriteRenderer: {enabled: false}
            - BoxCollider: {}
            - PlaceInteractable: {ObjectName: Egg, TakeOverSprite: true, isAnimated: true, placeTimer: 0.5,
                                  placeVector: [0, 1], placeCurve: [[0, 1], [1, 0]]}
    )");
    Listen("Cup");
    // Both eggs carry the name the cup asks for, though their items differ. Placing the first
    // frees its slot, so FirstSlot serves for the second too.
    for (const char* egg : {"One", "Two"}) {
        TapAndRest(egg);
        game.Drag(FirstSlot(), "Cup");
        // With placeVector [0, 1] and a curve falling from 1 to 0, the cup is raised just after it
        // takes One, and stays at 0 when it refuses Two. The std::string makes this compare text,
        // not addresses.
        EXPECT_EQ(game.Find("Cup")->Position().y > 0, egg == std::string("One"));
        Rest();
    }

    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(game.Find("Cup")->Position(), Vec3(0));
    EXPECT_TRUE(game.Get<SpriteRenderer>("Cup")->IsEnabled());
    EXPECT_EQ(game.Get<SpriteRenderer>("Cup")->sprite, game.Get<PickUpInteractable>("One")->PickUpSprite);
}

TEST_F(Interactables, HoldingPlacesOnlyWhileTheFingerIsDown) {
    LoadRoomOf(R"(
        - {prefab: pick_up, name: Brush, position: [-2, 0], with: {item: RoomBar}}
        - name: Dust
          components:
            - BoxCollider: {}
            - PlaceInteractable: {requiredItem: RoomBar, canHoldToPlace: true, multiplePlace: true, reuse: true,
                                  KeepSelected: true}
    )");
    Listen("Dust");
    TapAndRest("Brush");
    TapAndRest(FirstSlot());

    game.Drag(Spot::InWorld({1, 0, 0}), "Dust");
    // Placing repeats during the drag, so the count gets a lower bound rather than an exact value.
    // The finger is up by now, and resting must add nothing.
    const size_t strokes = heard.size();
    EXPECT_GT(strokes, 2);
    Rest();
    EXPECT_EQ(heard.size(), strokes);
}

TEST_F(Interactables, AnItemInTheIntendedStateIsHandedBackOnceAndSilently) {
    LoadRoomOf(R"(
        - {name: Key, active: false, components: [{PickUp2DInteractable: {item: RoomKey}}]}
        - {name: Twin, active: false, components: [{PickUp2DInteractable: {item: RoomKey}}]}
        - {name: Bar, active: false, components: [{PickUp2DInteractable: {item: RoomBar}}]}
        - name: Watchers
          components:
            - PickUpOnCertainState: {pickUp: Key, watchedItem: RoomKey, intendedState: 0}
            - PickUpOnCertainState: {pickUp: Twin, watchedItem: RoomKey, intendedState: 0}
            - PickUpOnCertainState: {pickUp: Bar, watchedItem: RoomBar, intendedState: 1}
    )");
    // Key and Twin share RoomKey, which is handed back once, and RoomBar is not in the state its
    // watcher waits for.
    EXPECT_EQ(Carried(), 1);
    EXPECT_THAT(game.SoundsPlayed(), testing::Not(testing::Contains("ui/pick-up")));
}

}  // namespace
}  // namespace Brackwood
