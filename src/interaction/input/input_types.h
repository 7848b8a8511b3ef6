/*
 * Declares the function that adds the input components to a registry, which a forward declaration
 * is enough for.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace Brackwood
