#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Brackwood
