#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace Brackwood {

struct SceneInfo {
    std::string name;
    /// -1 for a scene that is not in the build list.
    int buildIndex = -1;
};

/// A scene on its way in. It replaces the running one at the start of the first frame in which it is allowed to.
class SceneLoad {
public:
    /// True after the new scene's first frame, or once the load has failed.
    bool IsDone() const { return done; }
    /// The scene had a fault, which is in the log, and the old one still runs.
    bool HasFailed() const { return failed; }

    bool allowActivation = true;

private:
    friend class Scenes;

    SceneInfo scene;
    bool entered = false;
    bool done = false;
    bool failed = false;
};

/// The build list ("scenes/build_list.yaml") and the one running scene ("scenes/<name>/scene.yaml").
class Scenes {
public:
    static const SceneInfo& Active();
    static bool CanLoad(const std::string& name);
    static int BuildCount();
    /// Empty outside the build list.
    static std::string NameAt(int buildIndex);
    /// Such as "scenes/D1M.yaml": the scene's folder with an extension. Empty outside the build list.
    static std::string PathAt(int buildIndex);
    static int BuildIndexOf(const std::string& name);

    /// Null, with an error in the log, when there is no such scene. Clear `allowActivation` to hold the load.
    static std::shared_ptr<SceneLoad> Load(const std::string& name);
    static std::shared_ptr<SceneLoad> Load(int buildIndex);

    /// Raised after the new scene's creation and enable steps.
    static Event<const SceneInfo&>& Loaded();

    // For the application: first and last in a frame. True when a new scene has come in.
    static bool BeginFrame();
    static void EndFrame();

private:
    static void Enter(SceneLoad& load);
};

}  // namespace Brackwood
