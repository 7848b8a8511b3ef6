#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brackwood {

enum class GameScene { MainMenu, Prologue, D1M, Hallways, Intro };
constexpr const char* EnumNames(GameScene) {
    return "MainMenu Prologue D1M Hallways Intro";
}

/// The game's scenes by name, and which of them are saved.
namespace BkwdScenes {

struct HallwayVariantInfo {
    const char* DisplayName;
    int DayIndex;
    int DayPhaseIndex;
};

inline constexpr std::array HallwayVariants{HallwayVariantInfo{"Preparing Breakfast", 0, 0}};

/// Empty for a value that the table lacks.
std::string GetSceneName(GameScene scene);
std::string GetDisplayName(GameScene scene);
/// The enumeration member's own name, such as "MainMenu"; its number when it has none.
std::string GetMemberName(GameScene scene);
/// -1 for a scene that is not in the build list.
int IndexOf(GameScene scene);
/// The build index is tried first. A scene that the table does not know is never gameplay.
bool IsGameplayScene(std::string_view sceneName, int sceneBuildIndex);
/// Stricter, for what a save names: a gameplay scene by its name, at that scene's own build index.
bool IsGameplaySave(std::string_view sceneName, int sceneBuildIndex);

}  // namespace BkwdScenes
}  // namespace Brackwood
