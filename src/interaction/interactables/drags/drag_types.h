/*
 * Declares the single function that registers the drag types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterDragTypes(TypeRegistry& registry);

}  // namespace Brackwood
