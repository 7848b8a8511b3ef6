/*
 * Declares the call that registers the sound event types.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterSoundEventTypes(TypeRegistry& registry);

}  // namespace Brackwood
