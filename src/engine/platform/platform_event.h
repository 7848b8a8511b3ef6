#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/maths.h"
#include "engine/platform/key.h"

namespace Brackwood {

/// A finger, or the mouse with its primary button.
struct RawPointer {
    enum class Action { Press, Move, Release };
    static constexpr std::int64_t kMouse = -1;

    Action action = Action::Move;
    std::int64_t pointer = kMouse;  ///< kMouse, or the system's own number for a finger.
    Vec2 position{};                ///< Pixels from the bottom left.
};

struct RawKey {
    enum class Action { Press, Repeat, Release };

    Action action = Action::Press;
    Key key = Key::None;
};

struct RawWheel {
    float notches = 0;
};

struct RawText {
    std::string text;
};

struct FocusChange {
    bool focused = true;
};

/// The game was minimised or sent to the background, or came back.
struct PauseChange {
    bool paused = false;
};

struct QuitRequest {};

using PlatformEvent = std::variant<RawPointer, RawKey, RawWheel, RawText, FocusChange, PauseChange, QuitRequest>;

}  // namespace Brackwood
