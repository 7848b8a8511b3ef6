/*
 * Declares the function that adds the evening types to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterEveningTypes(TypeRegistry& registry);

}  // namespace Brackwood
