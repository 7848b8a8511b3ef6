#pragma once

namespace Brackwood {

class TypeRegistry;

/// The ride, and the puzzles in front of the house.
void RegisterArrivalTypes(TypeRegistry& registry);

}  // namespace Brackwood
