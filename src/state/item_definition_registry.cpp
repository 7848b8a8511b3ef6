/*
 * Puts story items back to their default states and drops their listeners. The reset works through
 * the registry's list, which can complete itself from the asset files when it loads. Without a
 * registry it falls back to the items loaded so far and logs a warning.
 */
#include "state/item_definition_registry.h"

#include <algorithm>
#include <set>

#include "engine/core/service.h"
#include "engine/scene/type.h"

namespace Brackwood {

namespace {

struct RegistryLookup {
    Ref<ItemDefinitionRegistrySO> registry = Assets::Load<ItemDefinitionRegistrySO>("ItemDefinitionRegistry");
};

struct ResetCount {
    size_t items = 0;
    int subscribers = 0;
};

ResetCount ResetEach(const std::vector<Ref<ItemDefinitionSO>>& items) {
    std::set<const ItemDefinitionSO*> seen;
    int subscribers = 0;
    for (const Ref<ItemDefinitionSO>& item : items) {
        // Skips empty entries and repeats, so that an item listed twice is counted once.
        if (!item || !seen.insert(item.Get()).second) continue;
        // Listeners go first, so the reset below reaches none of them. Whoever still needs the
        // item must subscribe again and read its state afresh.
        subscribers += item->ClearStateChangedSubscribers();
        item->ResetToDefault();
    }
    return {seen.size(), subscribers};
}

}  // namespace

void ItemDefinitionRegistrySO::Describe(Type<ItemDefinitionRegistrySO>& type) {
    using Self = ItemDefinitionRegistrySO;
    type.Field("itemDefinitions", &Self::itemDefinitions).Field("listsEveryItem", &Self::listsEveryItem);
}

void ItemDefinitionRegistrySO::OnLoaded() {
    if (!listsEveryItem) return;
    for (const Ref<ItemDefinitionSO>& item : Assets::LoadAll<ItemDefinitionSO>()) {
        // Items listed by hand keep their places, and only the missing ones are added behind them.
        if (std::ranges::count(itemDefinitions, item) == 0) itemDefinitions.push_back(item);
    }
}

Ref<ItemDefinitionRegistrySO> ItemDefinitionResetService::GetRegistry() {
    return Service<RegistryLookup>().registry;
}

void ItemDefinitionResetService::ResetAllToDefault(const std::string& reason) {
    const Ref<ItemDefinitionRegistrySO> registry = GetRegistry();
    if (!registry) {
        // Items not loaded yet need no reset here, since `OnLoaded` sets each to its default.
        const ResetCount count = ResetEach(Assets::Loaded<ItemDefinitionSO>());
        Log::Warning(
            "[ItemDefinitionResetService] Registry not found at Resources/ItemDefinitionRegistry. "
            "Reset {} loaded item definitions only and cleared {} OnStateChanged subscriber(s). Reason='{}'.",
            count.items, count.subscribers, reason);
        return;
    }

    // The reset must stay outside the `#ifndef`, which drops only the log from builds with
    // `NDEBUG`; there the count goes unused.
    [[maybe_unused]] const ResetCount count = ResetEach(registry->ItemDefinitions());
#ifndef NDEBUG
    Log::Info(
        "[ItemDefinitionResetService] Reset {} item definitions to defaults via registry, "
        "cleared {} OnStateChanged subscriber(s). Reason='{}'.",
        count.items, count.subscribers, reason);
#endif
}

}  // namespace Brackwood
