#include "game_types.h"

namespace Brackwood {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace Brackwood
