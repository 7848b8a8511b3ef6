/*
 * Checks how scene and prefab text turns into running objects, and how faults in it are reported.
 * Tests write YAML through the test game, load it, then inspect the objects or the notes that
 * probes leave behind. Those notes read as object name, dot, text, so they show which object a
 * call reached. Taking the notes also empties the list, which lets a test discard those made
 * during setup.
 */
#include "engine/physics/collider.h"
#include "engine/scene/drawing.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using SceneFileTest = ProbeTest;

TEST_F(SceneFileTest, EachFaultIsOneErrorThatSaysWhereAndTheRunningSceneStays) {
    // This prefab names itself as its child, so loading it would never end unless the loop is
    // noticed.
    game.WriteAsset("prefabs/loop.yaml", "name: Loop\nchildren: [{prefab: loop}]");
    game.WriteAsset("prefabs/plain.yaml", "name: Plain");
    const auto survivor = MakeProbe("Survivor");
    // Pairs a faulty line with a part of the error it must log. Where the expected text has no
    // line number, the place is left open.
    const std::pair<const char*, const char*> faults[] = {
        {"components: [{Nonsense: {}}]", "Bad/scene.yaml:3: Nonsense: unknown component"},
        {"components: [{Probe: {numbre: 1}}]", "Bad/scene.yaml:3: numbre: Probe has no such field"},
        {"components: [{Probe: {number: one}}]", "Bad/scene.yaml:3: number: expected a whole number"},
        {"components: [{Probe: {other: Nobody}}]", "Bad/scene.yaml:3: other: there is no object 'Nobody'"},
        {"components: [{Probe: {other: Twin}}]", "Bad/scene.yaml:3: other: 'Twin' may be"},
        {"components: [{Probe: {created: [{call: Probe.Sing}]}}]", "Bad/scene.yaml:3: call: there is no operation"},
        {"components: [{Probe: {created: [{call: Probe.Note}]}}]", "Bad/scene.yaml:3: call: 'Probe.Note' cannot take"},
        {"components: [{Probe: {created: [{asset: None, call: X}]}}]", "Bad/scene.yaml:3: asset: there is no asset"},
        {"components: [{PathAnimation: {}}]", "Bad/scene.yaml:3: PathAnimation: the required field 'waypoints'"},
        {"components: [{Trigger: {when: Never}}]", "Bad/scene.yaml:3: when: 'Never' is not one of"},
        {"art: fixtures/bedroom#sofa", "Bad/scene.yaml:3: art: there is no piece or mark"},
        {"position: [1]", "Bad/scene.yaml:3: position: expected a list of 2 or 3 numbers"},
        {"prefab: missing", "Bad/scene.yaml:3: prefab: there is no file prefabs/missing.yaml"},
        {"prefab: plain\n  overrides: {Lid: {}}", "Bad/scene.yaml:4: Lid: the prefab has no such object"},
        {"prefab: loop", "holds itself"},
        {"children: &self [{name: C, children: *self}]", "nested too deeply"},
        {"children: [", "Bad/scene.yaml:"},
    };
    for (const auto& [line, error] : faults) {
        game.WriteScene("Bad", fmt::format("- {{name: Twins, children: [{{name: A, children: [{{name: Twin}}]}}, "
                                           "{{name: B, children: [{{name: Twin}}]}}]}}\n- name: Bad\n  {}\n",
                                           line));
        // Without this, the count below would include the errors of earlier cases.
        game.ClearLog();
        const auto load = Scenes::Load("Bad");
        game.Step();
        EXPECT_TRUE(load->IsDone() && load->HasFailed()) << line;
        EXPECT_TRUE(game.Logged(error));
        // A single fault must not set off follow-up errors.
        EXPECT_EQ(game.LogLines().size(), 1u) << line;
    }
    // Seventeen failed loads later, the object from the running scene must still be there.
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(Scenes::CanLoad("../scenes/Bad"));
}

TEST_F(SceneFileTest, PrefabsTakeArgumentsAndOverridesAndFilesAreIncluded) {
    // The parameters carry defaults, and $more stands as an entry within the list of calls: its
    // own entries join that list, and the empty default adds none.
    game.WriteAsset("prefabs/box.yaml", R"(
        parameters: {number: 7, more: []}
        name: Box
        components: [{Probe: {number: $number, other: Lid, created: [{call: Probe.NoteNumber}, $more]}}]
        children: [{name: Lid, components: [{Probe: {number: 1, other: ..}}]}]
    )");
    game.WriteAsset("scenes/Test/shelf.yaml", "- prefab: box");
    game.LoadSceneText(R"(
        - include: shelf
        - prefab: box
          name: Chest
          with: {number: 8, more: [{call: Probe.Note, with: more}]}
          overrides: {Lid: {components: [{Probe: {number: 2}}], children: [{name: Hinge}]}}
    )");
    // The shelf's box passes no arguments and so notes the default 7, while Chest replaces both
    // parameters. Other notes and any order are accepted.
    EXPECT_THAT(Probe::Take(), IsSupersetOf({"Box.7", "Chest.8", "Chest.more"}));
    EXPECT_EQ(game.Get<Probe>("Chest")->other->Path(), "Chest/Lid");
    EXPECT_EQ(game.Get<Probe>("Box/Lid")->number, 1);
    EXPECT_EQ(game.Get<Probe>("Chest/Lid")->number, 2);
    // The override gave Lid a new number but no reference, so the prefab's ".." must still lead to
    // the parent, which is now called Chest.
    EXPECT_EQ(game.Get<Probe>("Chest/Lid")->other->Name(), "Chest");
    EXPECT_TRUE(World::Find("Chest/Lid/Hinge"));
}

TEST_F(SceneFileTest, PiecesStandWhereTheyWereDrawnHoweverTheyAreNested) {
    game.LoadSceneText(R"(
        - name: View
          position: [40, 0]
          children:
            - name: Bed
              at: fixtures/bedroom#bed
              children: [{name: Stand, at: fixtures/bedroom#nightstand, components: [{BoxCollider: {}}]}]
    )");
    const Piece& piece = FindPiece("fixtures/bedroom#nightstand");
    const Bounds bounds = game.Get<BoxCollider>()->WorldBounds();
    // Stand hangs below both View and Bed, yet it must be moved by View's 40 alone. Adding Bed's
    // own place as well would put it too far off.
    EXPECT_LT(glm::distance(Vec2(bounds.Centre()), piece.place + Vec2(40, 0)), 1e-4);
    // The collider was given no size and takes that of the drawn piece.
    EXPECT_LT(glm::distance(Vec2(bounds.Size()), piece.size), 1e-4);
    // A nested piece gets a smaller z than its parent.
    EXPECT_LT(game.Find("Stand")->Position().z, game.Find("Bed")->Position().z);
}

TEST_F(SceneFileTest, ACopysInnerReferencesAndCallsPointIntoTheCopy) {
    game.LoadSceneText(R"(
        - {name: Outside, components: [{Probe: {}}]}
        - name: Original
          components: [{Probe: {other: Part, created: [{call: Probe.Note, with: bound}]}}]
          children: [{name: Part, components: [{Probe: {other: /Outside}}]}]
    )");
    const auto copy = Instantiate(game.Find("Original"));
    // The new name tells the copy's paths and notes from the original's.
    copy->SetName("Copy");
    // Throws away the notes made so far, so that what follows comes from the raised event alone.
    Probe::Take();
    copy->GetComponent<Probe>()->created.Raise(0);

    EXPECT_THAT(Probe::Take(), ElementsAre("Copy.bound"));
    // A reference inside the copied tree moves to the copy's own part, while one that leads out of
    // the tree keeps its target.
    EXPECT_EQ(copy->GetComponent<Probe>()->other->Path(), "Copy/Part");
    EXPECT_EQ(game.Get<Probe>("Copy/Part")->other->Path(), "Outside");
}

TEST_F(SceneFileTest, ATriggerFiresOnEachShowingUnlessItIsHiddenDuringItsDelay) {
    game.LoadSceneText(R"(
        - {name: P, components: [{Probe: {}}]}
        - {name: T, components: [{Trigger: {delay: 0.5, calls: [{target: P, call: Probe.Note, with: fired}]}}]}
    )");
    // With a delay of 0.5, the showings of 0.6 reach the call and the one of 0.3 is hidden first,
    // which makes two notes. A call that outlived the hiding would make three.
    for (const double shownFor : {0.6, 0.3, 0.6}) {
        game.Find("T")->SetActive(true);
        game.Wait(shownFor);
        game.Find("T")->SetActive(false);
    }
    EXPECT_THAT(Probe::Take(), Contains("P.fired").Times(2));
}

}  // namespace
}  // namespace Brackwood
