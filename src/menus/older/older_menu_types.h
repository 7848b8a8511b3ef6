/*
 * Declares the call that registers the older menus' component types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterOlderMenuTypes(TypeRegistry& registry);

}  // namespace Brackwood
