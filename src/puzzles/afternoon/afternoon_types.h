/*
 * Declares the registration call; the forward declaration spares includers the registry header.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterAfternoonTypes(TypeRegistry& registry);

}  // namespace Brackwood
