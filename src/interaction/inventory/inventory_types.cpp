/*
 * Makes the inventory components known to the type registry, each under a string name equal to its
 * class name.
 */
#include "interaction/inventory/inventory_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/inventory/inventory_loader.h"
#include "interaction/inventory/inventory_slot_auto_builder.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "interaction/inventory/inventory_visualiser_2d.h"

namespace Brackwood {

void RegisterInventoryTypes(TypeRegistry& registry) {
    // The string is passed separately from the type, so renaming a class does not change the name
    // it is registered under.
    registry.Add<InventorySystem>("InventorySystem");
    registry.Add<InventoryLoader>("InventoryLoader");
    registry.Add<InventorySlotAutoBuilder>("InventorySlotAutoBuilder");
    registry.Add<InventoryVisualiser>("InventoryVisualiser");
    registry.Add<InventoryVisualiser2D>("InventoryVisualiser2D");
}

}  // namespace Brackwood
