/*
 * Declares the one function that adds the talk components to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterTalkTypes(TypeRegistry& registry);

}  // namespace Brackwood
