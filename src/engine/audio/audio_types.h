/*
 * Declares the audio registration, with TypeRegistry forward-declared to spare includers its
 * header.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Brackwood
