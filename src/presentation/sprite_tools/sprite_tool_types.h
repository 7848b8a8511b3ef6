/*
 * Lets a caller register the sprite tools' types without including their headers.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterSpriteToolTypes(TypeRegistry& registry);

}  // namespace Brackwood
