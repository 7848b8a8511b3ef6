/*
 * Declares the call that registers the visual effect types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& registry);

}  // namespace Brackwood
