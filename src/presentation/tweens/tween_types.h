/*
 * Declares one registration function, with TypeRegistry forward-declared for its reference
 * parameter.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Brackwood
