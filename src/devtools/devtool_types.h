#pragma once

namespace Brackwood {

class TypeRegistry;

/// Makes the testers' tools known to scene files. Nothing of the game itself refers to them.
void RegisterDevtoolTypes(TypeRegistry& registry);

}  // namespace Brackwood
