/*
 * Adds the item asset, its registry and the component that shows objects by item state, each under
 * its own class name.
 */
#include "state/item_types.h"

#include "engine/scene/type_registry.h"
#include "state/item_definition.h"
#include "state/item_definition_registry.h"
#include "state/item_representer.h"

namespace Brackwood {

void RegisterItemTypes(TypeRegistry& registry) {
    registry.Add<ItemDefinitionSO>("ItemDefinitionSO");
    registry.Add<ItemDefinitionRegistrySO>("ItemDefinitionRegistrySO");
    registry.Add<ItemRepresenter>("ItemRepresenter");
}

}  // namespace Brackwood
