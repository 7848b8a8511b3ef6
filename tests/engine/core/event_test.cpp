/*
 * Checks which listeners an event calls when the list changes during a raise, and how removal
 * differs between an event made in code and one that a scene can bind. Probes note their calls in
 * a shared journal, which the tests take and compare.
 */
#include "support/probe.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using EventTest = ProbeTest;

// The first raise goes by the listeners present at its start: Removed still hears 1, and Added
// waits for 2. Destroyed listeners are skipped at once, even in the raise under way.
TEST_F(EventTest, ARaiseCallsThoseThatWereThereButNeverTheDestroyed) {
    const auto first = MakeProbe("First"), removed = MakeProbe("Removed"), doomed = MakeProbe("Doomed"),
               added = MakeProbe("Added");
    Event<int> event;
    event.Add(first.Get(), [&] {
        event.Remove(removed.Get(), &Probe::NoteNumber);
        event.Add(added.Get(), &Probe::NoteNumber);
        Destroy(doomed);
        Destroy(first);
        Probe::Take();
    });
    event.Add(removed.Get(), &Probe::NoteNumber);
    event.Add(doomed.Get(), &Probe::NoteNumber);

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("Removed.1", "Added.2"));
}

TEST_F(EventTest, ARemovalTakesOneEntryFromACodeEventAndAllFromABindableOne) {
    game.LoadSceneText("- {name: P, components: [{Probe: {created: [{call: Probe.Note, with: bound}]}}]}");
    const auto probe = game.Get<Probe>();
    Event<int> code;
    for (Event<int>* event : {&code, &probe->created}) {
        event->Add(probe.Get(), &Probe::NoteNumber);
        event->Add(probe.Get(), &Probe::NoteNumber);
        event->Remove(probe.Get(), &Probe::NoteNumber);
    }
    EXPECT_EQ(code.ListenerCount(), 1);
    EXPECT_EQ(probe->created.ListenerCount(), 0);

    Probe::Take();
    probe->created.Add(probe.Get(), &Probe::NoteNumber);
    probe->created.Raise(1);
    // Counts and removes the listener added in code. The call bound in the scene is not counted
    // and stays, so the second raise still notes it.
    EXPECT_EQ(probe->created.Clear(), 1);
    probe->created.Raise(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("P.bound", "P.1", "P.bound"));
}

}  // namespace
}  // namespace Brackwood
