/*
 * Keeps one journal for all probes, which their life cycle steps and notes fill and Take empties.
 */
#include "support/probe.h"

namespace Brackwood {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

}  // namespace

void Probe::Describe(Type<Probe>& type) {
    using Self = Probe;
    type.Field("other", &Self::other)
        .Field("number", &Self::number)
        .Bindable("created", &Self::created)
        .Bindable("updated", &Self::updated)
        .Operation("Note", &Self::Note)
        .Operation("NoteNumber", &Self::NoteNumber);
}

std::vector<std::string> Probe::Take() {
    return std::exchange(Service<Journal>().lines, {});
}

void Probe::Note(const std::string& what) {
    // Written before `then` runs, so a callback that takes the journal finds this note in it, such
    // as "A.create" for a probe named A.
    Service<Journal>().lines.push_back(Name() + "." + what);
    if (then) then(what);
}

void Probe::OnCreate() {
    Note("create");
    created.Raise(number);
}

// Leaves no line in the journal, only the event.
void Probe::OnUpdate() {
    updated.Raise(number);
}

ProbeTest::ProbeTest() {
    game.Register([](TypeRegistry& types) { types.Add<Probe>("Probe"); });
}

Ref<Probe> ProbeTest::MakeProbe(const std::string& name) {
    const auto probe = World::Create(name)->AddComponent<Probe>();
    // Starts run first, so their notes are dropped along with those of creation.
    World::RunStarts();
    Probe::Take();
    return probe;
}

}  // namespace Brackwood
