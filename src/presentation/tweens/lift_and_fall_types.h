/*
 * Declares the function that registers the pickup and fall components.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterLiftAndFallTypes(TypeRegistry& registry);

}  // namespace Brackwood
