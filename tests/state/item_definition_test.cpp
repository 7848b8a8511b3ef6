/*
 * Covers items whose state is an index into a list of names, the representers that show or hide
 * objects by that state, and the service that resets items. The fixture writes three small items,
 * and the tests load them by name. Loading a name again gives the same item, so a state set in a
 * test reaches the representers in the scene.
 */
#include <gmock/gmock.h>

#include "state/item_definition_registry.h"
#include "state/item_representer.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

class Items : public testing::Test {
protected:
    Items() {
        game.WriteAsset("items/test.yaml", R"(
            ItemDefinitionSO:
              TestLamp: {stateNames: [Cold, Lit, ""], defaultStateIndex: 1}
              TestBlind: {stateNames: [Up, Down]}
              TestNothing: {stateNames: []}
        )");
    }

    static Ref<ItemDefinitionSO> Item(const std::string& name) { return Assets::Load<ItemDefinitionSO>(name); }

    TestGame game;
};

TEST_F(Items, ClampTheirStateAndReportOnlyChanges) {
    const auto lamp = Item("TestLamp");
    std::vector<std::string> seen;
    lamp->OnStateChanged.Add(lamp.Get(), [&] { seen.push_back(lamp->CurrentStateName()); });
    EXPECT_EQ(lamp->CurrentStateIndex(), 1);

    // The lamp has states 0 to 2. The 7 becomes 2, the 2 changes nothing, and the -3 becomes 0, so
    // two changes are reported.
    for (const int index : {7, 2, -3}) lamp->SetStateIndex(index);
    // Finding the name is what counts for the result, so this is true although the lamp is already
    // Cold and no change is reported.
    EXPECT_TRUE(lamp->SetStateByName("Cold"));
    EXPECT_FALSE(lamp->SetStateByName("lit"));
    EXPECT_TRUE(lamp->SetStateByName("Lit"));
    // The third state has an empty name and is reported by its number instead.
    EXPECT_THAT(seen, testing::ElementsAre("State 2", "Cold", "Lit"));

    Item("TestNothing")->SetStateIndex(3);
    // With no states at all the index stays at 0, and asking for the name must not read past the
    // empty list.
    EXPECT_EQ(Item("TestNothing")->CurrentStateIndex(), 0);
    EXPECT_EQ(Item("TestNothing")->CurrentStateName(), "<Invalid>");
}

TEST_F(Items, RepresentersFollowTheStateAndNest) {
    game.LoadSceneText(R"(
        - name: Holder
          components:
            - ItemRepresenter: {item: TestLamp, visibleWhenMask: [0, 2], content: Dark}
          children: [{name: Dark}]
        - name: Drawn
          components:
            - ItemRepresenter: {item: TestBlind, shownIn: [Down]}
          children:
            - {name: Shadow, components: [{ItemRepresenter: {item: TestLamp, shownIn: [Lit]}}]}
    )");
    EXPECT_FALSE(game.IsShown("Drawn"));

    // Each of the six combinations comes up at least once, in an order that changes the outer and
    // the inner item in turn. The inner object shows only while both agree.
    for (const auto& [lamp, blind] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1}}) {
        Item("TestLamp")->SetStateIndex(lamp);
        Item("TestBlind")->SetStateIndex(blind);
        EXPECT_EQ(game.IsShown("Dark"), lamp != 1);
        EXPECT_EQ(game.IsShown("Shadow"), lamp == 1 && blind == 1) << lamp << blind;
    }
}

TEST_F(Items, RepresentersThatCouldNeverWorkStopTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: A, components: [{ItemRepresenter: {item: TestLamp, shownIn: [Hot]}}]}", "has no state 'Hot'"},
        {"- {name: A, active: false, components: [{ItemRepresenter: {item: TestLamp, shownIn: [Lit]}}]}",
         "must start active"},
        {"- {name: A, components: [{ItemRepresenter: {item: TestLamp, shownIn: [Lit]}},"
         " {ItemRepresenter: {item: TestBlind, content: .}}]}",
         "nest them"}};
    // Each mistake has to stop the load with its own message: an unknown state name, an object
    // that starts inactive, and two representers on one object.
    for (const auto& [scene, fault] : cases) {
        EXPECT_ANY_THROW(game.LoadSceneText(scene));
        EXPECT_TRUE(game.Logged(fault));
    }
}

TEST_F(Items, AResetReachesEveryItemAndDropsItsListeners) {
    game.LoadSceneText("- {name: Glow, components: [{ItemRepresenter: {item: TestLamp, shownIn: [Lit]}}]}");
    Item("TestLamp")->SetStateIndex(0);

    ItemDefinitionResetService::ResetAllToDefault("test");

    EXPECT_EQ(Item("TestLamp")->CurrentStateIndex(), 1);
    EXPECT_EQ(Item("TestLamp")->OnStateChanged.ListenerCount(), 0);
    // The reset also cut the representer off from the item, so it shows the new state only after
    // it has subscribed again.
    game.Get<ItemRepresenter>("Glow")->ResubscribeAndApply();
    EXPECT_TRUE(game.IsShown("Glow"));
    Item("TestLamp")->SetStateIndex(0);
    EXPECT_FALSE(game.IsShown("Glow"));
}

TEST_F(Items, WithoutARegistryTheLoadedOnesAreReset) {
    game.WriteAsset("items/registry.yaml", "{}");
    Item("TestBlind")->SetStateIndex(1);

    ItemDefinitionResetService::ResetAllToDefault("test");

    EXPECT_EQ(Item("TestBlind")->CurrentStateIndex(), 0);
    // The test has loaded just the one item, so the reset without a registry counts one.
    EXPECT_TRUE(
        game.Logged("Reset 1 loaded item definitions only and cleared 0 OnStateChanged subscriber(s). Reason='test'."));
}

}  // namespace
}  // namespace Brackwood
