#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/localisation/localised_string.h"
#include "engine/scene/assets.h"

namespace Brackwood {

class Sprite;

/// A story item or story flag: a list of named states, and the one that it is in.
class ItemDefinitionSO : public Asset {
public:
    /// How the item looks while it is carried.
    struct InventoryData {
        static void Describe(Type<InventoryData>& type);

        LocalisedString displayNameLingo;
        Ref<Sprite> inventorySprite;
        /// The state that means "in the inventory"; -1 for none.
        int pickedUpStateIndex = -1;
    };

    static void Describe(Type<ItemDefinitionSO>& type);

    const std::vector<std::string>& StateNames() const { return stateNames; }
    int DefaultStateIndex() const { return defaultStateIndex; }
    int CurrentStateIndex() const { return currentStateIndex; }
    std::string CurrentStateName() const;
    /// -1 when no state is so named.
    int IndexOfState(const std::string& stateName) const;
    bool IsInventoryItem() const { return isInventoryItem; }
    /// Null unless it is an inventory item.
    const InventoryData* Inventory() const { return isInventoryItem ? &inventoryData : nullptr; }

    /// Clamps the index to the list, and raises `OnStateChanged` only on a change.
    void SetStateIndex(int index);
    bool SetStateByName(const std::string& stateName);
    void ResetToDefault();
    /// Raises `OnStateChanged` without a change.
    void Broadcast();
    /// Says how many there were.
    int ClearStateChangedSubscribers();

    Event<Ref<ItemDefinitionSO>> OnStateChanged;

    std::vector<std::string> stateNames{"InWorld"};
    int defaultStateIndex = 0;
    bool isInventoryItem = false;
    InventoryData inventoryData;

private:
    void OnLoaded() override;

    int currentStateIndex = 0;
};

}  // namespace Brackwood
