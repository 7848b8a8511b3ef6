#pragma once

namespace Brackwood {

class TypeRegistry;

/// The title sequence and the tutorial.
void RegisterOpeningTypes(TypeRegistry& registry);

}  // namespace Brackwood
