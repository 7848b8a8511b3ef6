#pragma once

#include "engine/core/component.h"

namespace Brackwood {

// Scenes may carry these two, which do nothing yet.

class LevelSnapshotRecorder : public Component {
public:
    static void Describe(Type<LevelSnapshotRecorder>& /*type*/) {}
};

class PuzzleTestProbe : public Component {
public:
    static void Describe(Type<PuzzleTestProbe>& /*type*/) {}
};

}  // namespace Brackwood
