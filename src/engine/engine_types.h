#pragma once

namespace Brackwood {

class TypeRegistry;

/// Makes the engine's components and data assets known to scene files.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace Brackwood
