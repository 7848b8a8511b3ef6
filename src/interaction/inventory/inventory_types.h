/*
 * Declares the one call that registers the inventory's component types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterInventoryTypes(TypeRegistry& registry);

}  // namespace Brackwood
