/*
 * Declares the function that adds the night types to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterNightTypes(TypeRegistry& registry);

}  // namespace Brackwood
