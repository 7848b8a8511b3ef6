#include "devtools/devtool_types.h"

#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterDevtoolTypes(TypeRegistry& /*registry*/) {}

}  // namespace Brackwood
