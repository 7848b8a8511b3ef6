/*
 * Declares the function that adds the save-related types to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterSaveTypes(TypeRegistry& registry);

}  // namespace Brackwood
