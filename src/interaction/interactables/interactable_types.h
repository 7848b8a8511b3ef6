/*
 * Declares the function that registers the interactable types with a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterInteractableTypes(TypeRegistry& registry);

}  // namespace Brackwood
