/*
 * Checks the life of scene objects: the order in which they are created, enabled, started and
 * destroyed, and how scenes replace each other. Further tests cover failures during an update,
 * finding objects by name or path, and transforms. Probes write each step they go through to a
 * shared journal, so that most expectations are simply an order of notes.
 */
#include "engine/scene/scenes.h"
#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WorldTest = ProbeTest;

// A's created event hides Late before enabling begins, so Late is created but neither enabled nor
// started. Off is created although its component is disabled, whereas Hidden has to wait until it
// is shown.
TEST_F(WorldTest, ALoadCreatesAllThatTheFileShowsBeforeItEnablesAny) {
    game.LoadSceneText(R"(
        - name: A
          components: [{Probe: {created: [{target: Late, call: SetActive, with: false}]}}]
          children: [{name: Off, components: [{Probe: {enabled: false}}]}]
        - {name: Hidden, active: false, components: [{Probe: {}}]}
        - {name: Late, components: [{Probe: {}}]}
        - {name: B, components: [{Probe: {}}]}
    )");
    EXPECT_THAT(Probe::Take(), ElementsAre("A.create", "Off.create", "Late.create", "B.create", "A.enable", "B.enable",
                                           "A.start", "B.start"));

    game.Find("Hidden")->SetActive(true);
    game.Find("Late")->SetActive(true);
    game.Get<Probe>("Off")->SetEnabled(true);
    // Creating and enabling happen right away, but starting waits for this step and follows the
    // order in the file, not the order of enabling.
    game.Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("Hidden.create", "Hidden.enable", "Late.enable", "Off.enable", "Off.start",
                                           "Hidden.start", "Late.start"));
}

TEST_F(WorldTest, AnObjectMayDestroyItselfAndOthersInAnyStep) {
    for (const char* step : {"disable", "destroy", "update"}) {
        const auto first = MakeProbe("First");
        const auto second = MakeProbe("Second");
        SceneObject* child = World::Create("Child", first->Owner()).Get();
        first->updated.Add(first.Get(), [&] { first->Note("update"); });
        second->updated.Add(second.Get(), [&] { second->Note("update"); });
        // The owner is captured by value, so the callback does not have to reach it through
        // `first`, which may be on its way out when this runs.
        first->then = [&, owner = first->Owner()](const std::string& what) {
            if (what != step) return;
            Destroy(child);
            Destroy(owner);
            if (second) Destroy(second->Owner());
        };
        // Destroying First leads to its disable and destroy steps, whereas the update comes from
        // the step below. The conversion to a string makes this compare text instead of pointers.
        if (step != std::string("update")) Destroy(first);
        game.Step();

        const auto journal = Probe::Take();
        EXPECT_FALSE(first || second) << step;
        EXPECT_FALSE(World::Find("Child")) << step;
        // Destroying an object again from within its own destruction must not repeat its destroy
        // step.
        EXPECT_THAT(journal, testing::Contains("First.destroy").Times(1)) << step;
        // First updates before Second, so Second is gone before its turn in the same frame.
        EXPECT_THAT(journal, testing::Contains("Second.update").Times(0)) << step;
    }
}

TEST_F(WorldTest, AFailingStepIsLoggedWithItsPathAndTheFrameGoesOn) {
    const auto faulty = MakeProbe("Faulty");
    faulty->Owner()->SetParent(World::Create("Room"));
    const auto sound = MakeProbe("Sound");
    // `other` is left empty here, so using it throws. The failure costs Faulty its update, and
    // Sound still gets its own.
    faulty->updated.Add(faulty.Get(), [&] { faulty->other->SetActive(false); });
    sound->updated.Add(sound.Get(), &Probe::NoteNumber);
    game.Step();

    EXPECT_TRUE(game.Logged("Room/Faulty: used an empty reference"));
    EXPECT_THAT(Probe::Take(), ElementsAre("Sound.0"));
}

TEST_F(WorldTest, KeptObjectsOutliveAHeldLoadWhichIsDoneAfterItsFirstFrame) {
    game.WriteScene("Next", "- {name: New, components: [{Probe: {}}]}");
    const auto old = MakeProbe("Old");
    const auto kept = MakeProbe("Kept");
    World::KeepAcrossLoads(kept->Owner());
    const auto load = Scenes::Load("Next");
    // Holds the finished load back: for three steps neither the old scene nor the new one notes
    // anything.
    load->allowActivation = false;
    Scenes::Loaded().Add(kept.Get(), [&] { kept->Note(load->IsDone() ? "done" : "loaded"); });
    game.Step(3);
    EXPECT_THAT(Probe::Take(), IsEmpty());

    load->allowActivation = true;
    game.Step();
    // The old scene is gone before the new one is created. `Loaded` is raised between enabling and
    // starting, when the load does not yet count as done.
    EXPECT_THAT(Probe::Take(),
                ElementsAre("Old.disable", "Old.destroy", "New.create", "New.enable", "Kept.loaded", "New.start"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(kept && !old);
}

TEST_F(WorldTest, APathFindsHiddenObjectsAndABareNameOnlyShownOnes) {
    game.LoadSceneText(R"(
        - {name: Attic, active: false, children: [{name: Door}]}
        - {name: Hall, children: [{name: Door}]}
    )");
    // The Door in the hidden Attic comes first in the file but is passed over, because a bare name
    // matches shown objects. With its path it is found.
    EXPECT_EQ(World::Find("Door")->Path(), "Hall/Door");
    EXPECT_EQ(World::Find("Attic/Door")->Path(), "Attic/Door");
    EXPECT_FALSE(World::Find("Attic"));
}

TEST_F(WorldTest, TransformsComposeAndAnglesReadBackFrom0To360) {
    const auto parent = World::Create("Parent");
    const auto child = World::Create("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    // The parent's scale takes (1, 0) to (2, 0), and its quarter turn takes that to (0, 2).
    EXPECT_LT(glm::distance(child->Position(), Vec3(0, 2, 0)), 1e-5);
    // Leaving the parent keeps the place in the world, so the local position becomes what the
    // world position was.
    child->SetParent({});
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 2, 0)), 1e-5);

    child->SetEulerAngles({-20, 30, -45});
    // Negative angles come back a full turn higher: -20 as 340 and -45 as 315.
    EXPECT_LT(glm::distance(child->EulerAngles(), Vec3(340, 30, 315)), 1e-3);
}

}  // namespace
}  // namespace Brackwood
