/*
 * Keeps the one running scene and the queue of loads that are to replace it. Asking for a load
 * only checks that its file exists and queues it; the start of a frame builds it and swaps it in,
 * and the end of that frame marks it done and removes it. Since the start does not skip loads that
 * have already entered, the two frame calls must alternate.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/scene/codec.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"

namespace Brackwood {
namespace {

constexpr const char* kBuildList = "scenes/build_list.yaml";

struct SceneState {
    SceneInfo active;
    std::optional<std::vector<std::string>> buildList;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    Event<const SceneInfo&> loaded;
};

const std::vector<std::string>& BuildList() {
    auto& list = Service<SceneState>().buildList;
    if (list) return *list;
    // Filled before the attempt, so a missing or faulty file leaves an empty list and is not
    // tried, or logged, again.
    list.emplace();
    try {
        if (!Assets::Resolve(kBuildList).empty()) list = Decode<std::vector<std::string>>(Assets::Read(kBuildList));
    } catch (const LoadError& fault) {
        Log::Error("{}", fault.what());
    }
    return *list;
}

std::string FileOf(const std::string& name) {
    return "scenes/" + name + "/scene.yaml";
}

}  // namespace

const SceneInfo& Scenes::Active() {
    return Service<SceneState>().active;
}

// The explicit length of 4 keeps the closing NUL in the refused set; refusing dots also rules out
// "..".
bool Scenes::CanLoad(const std::string& name) {
    // The name may come from a save file, and must not lead out of the scenes' folder.
    if (name.empty() || name.find_first_of(std::string_view("/\\.\0", 4)) != std::string::npos) return false;
    return !Assets::Resolve(FileOf(name)).empty();
}

int Scenes::BuildCount() {
    return static_cast<int>(BuildList().size());
}

std::string Scenes::NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < BuildCount() ? BuildList()[buildIndex] : "";
}

std::string Scenes::PathAt(int buildIndex) {
    const std::string name = NameAt(buildIndex);
    return name.empty() ? "" : "scenes/" + name + ".yaml";
}

int Scenes::BuildIndexOf(const std::string& name) {
    const auto found = std::ranges::find(BuildList(), name);
    return found == BuildList().end() ? -1 : static_cast<int>(found - BuildList().begin());
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    if (!CanLoad(name)) {
        Log::Error("There is no scene '{}'", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->scene = {name, BuildIndexOf(name)};
    // The list and the caller now share the load, which is how EndFrame can tell that the caller
    // has let go.
    return Service<SceneState>().loads.emplace_back(std::move(load));
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex) {
    if (const std::string name = NameAt(buildIndex); !name.empty()) return Load(name);
    Log::Error("There is no scene at build index {}", buildIndex);
    return nullptr;
}

Event<const SceneInfo&>& Scenes::Loaded() {
    return Service<SceneState>().loaded;
}

bool Scenes::BeginFrame() {
    const auto& loads = Service<SceneState>().loads;
    // A held load does not block those behind it, and at most one enters in a frame.
    const auto due = std::ranges::find_if(loads, [](const auto& load) { return load->allowActivation; });
    if (due == loads.end()) return false;
    // The scene's own steps may start another load, and move the list.
    SceneLoad& load = **due;
    Enter(load);
    return !load.failed;
}

void Scenes::EndFrame() {
    // A held load that nobody can let in any more is dropped too.
    std::erase_if(Service<SceneState>().loads, [](const auto& load) {
        load->done = load->entered;
        return load->done || (!load->allowActivation && load.use_count() == 1);
    });
}

void Scenes::Enter(SceneLoad& load) {
    // Set before anything can fail, so that EndFrame removes a faulty load as well.
    load.entered = true;
    std::unique_ptr<SceneObject> holder;
    try {
        holder = BuildObjects(ReadSceneFile(FileOf(load.scene.name)));
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        load.failed = true;
        return;
    }
    // The new scene is complete by now, and only from here is the old one touched. `active`
    // changes before the waking, so that steps which run then already see the new scene's name.
    World::DestroyScene();
    Service<SceneState>().active = load.scene;
    World::WakeScene(*holder);
    Guard(nullptr, [&] { Loaded().Raise(load.scene); });
}

}  // namespace Brackwood
