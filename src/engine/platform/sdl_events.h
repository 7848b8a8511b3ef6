#pragma once

#include <optional>

#include "engine/platform/platform_event.h"

union SDL_Event;
struct SDL_Window;

namespace Brackwood {

/// The engine's form of an SDL event; nothing for those that it has no use for.
std::optional<PlatformEvent> TranslateEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace Brackwood
