/*
 * Declares the function that adds the breakfast components to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterBreakfastTypes(TypeRegistry& registry);

}  // namespace Brackwood
