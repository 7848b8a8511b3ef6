#pragma once

#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "engine/scene/type_registry.h"
#include "support/test_game.h"

namespace Brackwood {

/// A component that writes each of its steps into one journal, as "Name.step".
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type);
    /// Returns the journal so far and empties it.
    static std::vector<std::string> Take();

    void Note(const std::string& what);
    void NoteNumber(int value) { Note(std::to_string(value)); }

    Ref<SceneObject> other;
    int number = 0;
    /// Raised with `number` after the step of the same name.
    Event<int> created, updated;
    /// Runs after every note, with its text.
    std::function<void(const std::string&)> then;

private:
    void OnCreate() override;
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override;
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A test whose scenes may hold probes.
class ProbeTest : public testing::Test {
protected:
    ProbeTest();

    /// A probe on a new root, with the journal emptied.
    static Ref<Probe> MakeProbe(const std::string& name);

    TestGame game;
};

}  // namespace Brackwood
