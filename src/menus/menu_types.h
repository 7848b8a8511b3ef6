/*
 * Declares the call that adds the menu types to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterMenuTypes(TypeRegistry& registry);

}  // namespace Brackwood
