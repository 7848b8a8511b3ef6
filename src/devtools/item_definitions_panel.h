#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class TextLabel;
class UIButton;
class UITextField;
class UIToggle;
class UIToggleGroup;

/// The testers' panel that lists the scene's items and forces any of them into any state.
class ItemDefinitionsPanel : public Component {
public:
    static void Describe(Type<ItemDefinitionsPanel>& type);

    void ForceRebuild();
    /// Silently takes the first drawn pick-up that carries the item, shown or not.
    static void PickUpItemForDefinition(const Ref<ItemDefinitionSO>& itemDef);

    bool includeInactive = true;
    Ref<UITextField> searchField;
    Ref<UIButton> refreshButton;
    Ref<TextLabel> selectedItemText;
    Ref<TextLabel> currentStateText;
    Ref<SceneObject> itemsContent;
    /// An inventory item's row shows its picture on a child named "Icon", in place of its name.
    Ref<UIToggle> itemToggleTemplate;
    /// The one on `itemsContent`, unless set.
    Ref<UIToggleGroup> itemToggleGroup;
    Ref<SceneObject> statesContent;
    Ref<UIButton> stateButtonTemplate;

private:
    void OnCreate() override;
    void OnEnable() override { ForceRebuild(); }

    void Scan();
    void RebuildItemList();
    void AddItemRow(const Ref<ItemDefinitionSO>& item);
    void RebuildStateList();
    void ChooseState(int index);
    void UpdateLabels() const;

    std::vector<Ref<ItemDefinitionSO>> items;
    Ref<ItemDefinitionSO> selected;
    std::string search;
};

}  // namespace Brackwood
