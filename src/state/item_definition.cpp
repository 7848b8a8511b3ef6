/*
 * Keeps the current state of a story item and tells listeners when it changes. Setting by name and
 * resetting both end in `SetStateIndex`, which clamps, stores and then broadcasts. `Broadcast` can
 * also be called alone to make listeners look again.
 */
#include "state/item_definition.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/type.h"

namespace Brackwood {

void ItemDefinitionSO::InventoryData::Describe(Type<InventoryData>& type) {
    using Self = InventoryData;
    type.Field("displayNameLingo", &Self::displayNameLingo)
        .Field("inventorySprite", &Self::inventorySprite)
        .Field("pickedUpStateIndex", &Self::pickedUpStateIndex);
}

void ItemDefinitionSO::Describe(Type<ItemDefinitionSO>& type) {
    using Self = ItemDefinitionSO;
    type.Field("stateNames", &Self::stateNames)
        .Field("defaultStateIndex", &Self::defaultStateIndex)
        .Field("isInventoryItem", &Self::isInventoryItem)
        .Field("inventoryData", &Self::inventoryData)
        .Operation("SetStateIndex", &Self::SetStateIndex)
        .Operation("SetStateByName", &Self::SetStateByName)
        .Operation("ResetToDefault", &Self::ResetToDefault)
        .Operation("Broadcast", &Self::Broadcast);
}

// An item is loaded when it is first used, which may be after the reset that a new scene brings.
void ItemDefinitionSO::OnLoaded() {
    // Raises no event when the default is index 0, where a new item already stands.
    ResetToDefault();
}

std::string ItemDefinitionSO::CurrentStateName() const {
    // Reached with an empty list, where the index is 0 and there is no name to return.
    if (currentStateIndex >= std::ssize(stateNames)) return "<Invalid>";
    const std::string& stateName = stateNames[currentStateIndex];
    // The made-up name, such as "State 2", is for reading only: `IndexOfState` does not find it.
    return stateName.empty() ? fmt::format("State {}", currentStateIndex) : stateName;
}

int ItemDefinitionSO::IndexOfState(const std::string& stateName) const {
    // Of two states with the same name, the first is found.
    const auto found = std::ranges::find(stateNames, stateName);
    return found == stateNames.end() ? -1 : static_cast<int>(found - stateNames.begin());
}

void ItemDefinitionSO::SetStateIndex(int index) {
    // An empty list gives 0 and not -1, as `std::clamp` needs an upper bound no lower than the
    // lower one. With three names, index 7 becomes 2.
    const int last = std::max(static_cast<int>(stateNames.size()) - 1, 0);
    index = std::clamp(index, 0, last);
    if (index == currentStateIndex) return;
    // Stored before the broadcast, since listeners get the item and read its state from it.
    currentStateIndex = index;
    Broadcast();
}

bool ItemDefinitionSO::SetStateByName(const std::string& stateName) {
    const int index = IndexOfState(stateName);
    if (index < 0) return false;
    SetStateIndex(index);
    // Also true when the item was in that state already and nothing was raised.
    return true;
}

void ItemDefinitionSO::ResetToDefault() {
    SetStateIndex(defaultStateIndex);
}

void ItemDefinitionSO::Broadcast() {
    OnStateChanged.Raise(this);
}

int ItemDefinitionSO::ClearStateChangedSubscribers() {
    return OnStateChanged.Clear();
}

}  // namespace Brackwood
