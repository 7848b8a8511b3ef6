/*
 * Declares the call that adds the replay components to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterReplayTypes(TypeRegistry& registry);

}  // namespace Brackwood
