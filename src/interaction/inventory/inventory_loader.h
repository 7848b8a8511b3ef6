#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class ItemRepresenter;
class PickUpInteractable;

/// Refills the inventory after a load, with a stand-in for each item whose state says that it is carried.
class InventoryLoader : public Component {
public:
    static void Describe(Type<InventoryLoader>& type);
    static Ref<ItemDefinitionSO> GetItemFromRepresenter(const Ref<ItemRepresenter>& rep);

    void RebuildInventoryFromStates();

private:
    void OnCreate() override;
    void OnDisable() override;

    void ListenForSaveData();
    void AddSurrogate(const Ref<ItemDefinitionSO>& item);

    std::vector<Ref<PickUpInteractable>> createdSurrogates;
};

}  // namespace Brackwood
