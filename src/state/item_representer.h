#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "state/item_definition.h"

namespace Brackwood {

/// Shows an object only while an item is in certain states. The save holds just the items that one of these names.
class ItemRepresenter : public Component {
public:
    static void Describe(Type<ItemRepresenter>& type);
    static bool IsBitSet(std::uint64_t mask, int bitIndex);

    Ref<ItemDefinitionSO> ItemDefinition() const { return item; }
    void SetItemDefinition(Ref<ItemDefinitionSO> value);

    void Apply();
    /// For after a reset, which drops all of an item's listeners.
    void ResubscribeAndApply();

    std::string FindFault() const override;

    /// Bit i: shown while the item's state index is i.
    std::uint64_t visibleWhenMask = ~std::uint64_t{0};
    Ref<SceneObject> content;
    /// The short form: the states by name, in place of the mask. With it, `content` defaults to this very object.
    std::vector<std::string> shownIn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<SceneObject> Content() const;
    bool ShouldShow() const;
    void Subscribe();
    void Unsubscribe();

    Ref<ItemDefinitionSO> item;
};

}  // namespace Brackwood
