#pragma once

namespace Brackwood {

class TypeRegistry;

/// Makes the game's components and data assets known to scene files. The developer tools are not among them.
void RegisterGameTypes(TypeRegistry& registry);

}  // namespace Brackwood
