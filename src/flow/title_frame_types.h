/*
 * Declares the function that registers the title frame types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterTitleFrameTypes(TypeRegistry& registry);

}  // namespace Brackwood
