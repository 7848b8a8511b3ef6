/*
 * Declares the single call that registers Berthold's components.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterBertholdTypes(TypeRegistry& registry);

}  // namespace Brackwood
