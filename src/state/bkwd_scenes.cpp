/*
 * Answers questions about scenes from one constant table. Lookups by enum value go through
 * `RowOf`, and each caller turns its null into a fallback of its own. Lookups by name scan the
 * rows instead. Build indices are not kept here but asked of `Scenes` on each call.
 */
#include "state/bkwd_scenes.h"

#include "engine/scene/scenes.h"

namespace Brackwood::BkwdScenes {
namespace {

struct SceneInfo {
    const char* MemberName;
    const char* SceneName;
    const char* DisplayName;
    bool IsGameplay;
};

/// In the order of `GameScene`.
constexpr std::array kScenes{
    SceneInfo{"MainMenu", "1-MainMenu", "Main Menu", false}, SceneInfo{"Prologue", "D1_Prologue", "Prologue", true},
    SceneInfo{"D1M", "D1M", "Waking up Berthold", true},     SceneInfo{"Hallways", "DEMO_D1_Hallway", "Hallways", true},
    SceneInfo{"Intro", "D1_Intro", "Intro", false},
};

const SceneInfo* RowOf(GameScene scene) {
    // A negative value becomes a huge `size_t`, so the one comparison below rejects both ends.
    const auto index = static_cast<size_t>(scene);
    return index < kScenes.size() ? &kScenes[index] : nullptr;
}

}  // namespace

std::string GetSceneName(GameScene scene) {
    const SceneInfo* row = RowOf(scene);
    return row ? row->SceneName : "";
}

std::string GetDisplayName(GameScene scene) {
    const SceneInfo* row = RowOf(scene);
    return row && *row->DisplayName ? row->DisplayName : GetMemberName(scene);
}

std::string GetMemberName(GameScene scene) {
    const SceneInfo* row = RowOf(scene);
    return row ? row->MemberName : std::to_string(static_cast<int>(scene));
}

int IndexOf(GameScene scene) {
    const SceneInfo* row = RowOf(scene);
    return row ? Scenes::BuildIndexOf(row->SceneName) : -1;
}

bool IsGameplayScene(std::string_view sceneName, int sceneBuildIndex) {
    const std::string nameAtIndex = Scenes::NameAt(sceneBuildIndex);
    // The passed name decides only when the table lacks the name at the index: an index that leads
    // to "D1_Intro" gives false even with "D1M" as `sceneName`.
    for (const std::string_view name : {std::string_view(nameAtIndex), sceneName}) {
        for (const SceneInfo& row : kScenes) {
            if (row.SceneName == name) return row.IsGameplay;
        }
    }
    return false;
}

bool IsGameplaySave(std::string_view sceneName, int sceneBuildIndex) {
    for (const SceneInfo& row : kScenes) {
        if (row.SceneName != sceneName) continue;
        // The test for a negative index matters because a scene outside the build list has index
        // -1, which would otherwise match a saved -1.
        return row.IsGameplay && sceneBuildIndex >= 0 && Scenes::BuildIndexOf(row.SceneName) == sceneBuildIndex;
    }
    return false;
}

}  // namespace Brackwood::BkwdScenes
