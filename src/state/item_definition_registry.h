#pragma once

#include <string>
#include <vector>

#include "state/item_definition.h"

namespace Brackwood {

/// The list of the game's items, by which they are reset together.
class ItemDefinitionRegistrySO : public Asset {
public:
    static void Describe(Type<ItemDefinitionRegistrySO>& type);

    const std::vector<Ref<ItemDefinitionSO>>& ItemDefinitions() const { return itemDefinitions; }

    std::vector<Ref<ItemDefinitionSO>> itemDefinitions;
    /// Adds every item that the asset files declare, so that none can be forgotten.
    bool listsEveryItem = false;

private:
    void OnLoaded() override;
};

namespace ItemDefinitionResetService {

/// Looked up once for each run of the application. Empty when there is none.
Ref<ItemDefinitionRegistrySO> GetRegistry();
/// Drops every `OnStateChanged` listener of every item too. `reason` names the caller in the log.
void ResetAllToDefault(const std::string& reason);

}  // namespace ItemDefinitionResetService

}  // namespace Brackwood
