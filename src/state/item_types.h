/*
 * Declares the call that makes the item types known.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterItemTypes(TypeRegistry& registry);

}  // namespace Brackwood
