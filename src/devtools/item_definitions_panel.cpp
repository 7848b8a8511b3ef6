/*
 * Collects the item definitions carried by objects in the world and shows them as a filterable
 * list, with a second list for the chosen item's states. Scan fills the shared item list and drops
 * a selection that is gone, and the two rebuild methods turn that data into rows. Choosing an item
 * row rebuilds the state list, and choosing a state changes the definition itself and may also
 * trigger a pick-up. Typing in the search field only redraws the item rows and does not scan
 * again.
 */
#include "devtools/item_definitions_panel.h"

#include <algorithm>

#include "devtools/panel_widgets.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text_field.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "state/item_representer.h"

namespace Brackwood {
namespace {

bool SortsBefore(const Ref<ItemDefinitionSO>& a, const Ref<ItemDefinitionSO>& b) {
    // Taking the letter as unsigned matters, since std::toupper is undefined for negative values
    // other than EOF. Comparing in upper case puts "apple" before "Banana".
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    return std::ranges::lexicographical_compare(a->Name(), b->Name(), {}, upper, upper);
}

Ref<SceneObject> FindIcon(const SceneObject& row) {
    // An exact "Icon" wins; otherwise the first child whose name contains it in any case is taken,
    // such as "itemicon".
    if (auto icon = row.FindChild("Icon")) return icon;
    for (const auto& child : row.Children()) {
        if (ContainsIgnoringCase(child->Name(), "Icon")) return child;
    }
    return {};
}

void ShowIconInPlaceOfName(const UIToggle& row, const Ref<Sprite>& sprite) {
    const auto icon = FindIcon(*row.Owner());
    const auto image = icon ? icon->GetComponent<UIImage>() : nullptr;
    // Leaving before the caption is touched keeps the name visible on a row that has nowhere to
    // put a picture.
    if (!image) return;
    image->sprite = sprite;
    icon->SetActive(true);
    if (const auto caption = Widgets::CaptionOf(row)) caption->Owner()->SetActive(false);
}

}  // namespace

void ItemDefinitionsPanel::Describe(Type<ItemDefinitionsPanel>& type) {
    using Self = ItemDefinitionsPanel;
    type.Field("includeInactive", &Self::includeInactive)
        .Field("searchField", &Self::searchField)
        .Field("refreshButton", &Self::refreshButton)
        .Field("selectedItemText", &Self::selectedItemText)
        .Field("currentStateText", &Self::currentStateText)
        .Field("itemsContent", &Self::itemsContent)
        .Field("itemToggleTemplate", &Self::itemToggleTemplate)
        .Field("itemToggleGroup", &Self::itemToggleGroup)
        .Field("statesContent", &Self::statesContent)
        .Field("stateButtonTemplate", &Self::stateButtonTemplate)
        .Operation("ForceRebuild", &Self::ForceRebuild);
}

void ItemDefinitionsPanel::OnCreate() {
    if (!itemToggleGroup && itemsContent) itemToggleGroup = itemsContent->GetComponent<UIToggleGroup>();
    Widgets::OnClick(refreshButton, this, &ItemDefinitionsPanel::ForceRebuild);
    if (!searchField) return;
    // Removes every listener on the field, not just this panel's own.
    searchField->onValueChanged.Clear();
    searchField->onValueChanged.Add(this, [this](const std::string& text) {
        search = text;
        RebuildItemList();
    });
}

void ItemDefinitionsPanel::ForceRebuild() {
    // Has to come first, since both lists are drawn from the items and the selection that it
    // settles.
    Scan();
    RebuildItemList();
    RebuildStateList();
}

void ItemDefinitionsPanel::Scan() {
    items.clear();
    // Several carriers can share one definition, so each is looked up before being added and gets
    // a single row.
    const auto isListed = [&](const Ref<ItemDefinitionSO>& item) { return std::ranges::count(items, item) > 0; };
    const auto addItemsOf = [&](const auto& carriers) {
        for (const auto& carrier : carriers) {
            const Ref<ItemDefinitionSO> item = carrier->ItemDefinition();
            if (item && !isListed(item)) items.push_back(item);
        }
    };
    const Include include = includeInactive ? Include::Inactive : Include::Active;
    addItemsOf(World::FindAll<ItemRepresenter>(include));
    addItemsOf(World::FindAll<PickUpInteractable>(include));
    std::ranges::stable_sort(items, SortsBefore);
    // Without this the state list would go on offering states for an item that is no longer
    // listed.
    if (!isListed(selected)) selected = {};
}

void ItemDefinitionsPanel::RebuildItemList() {
    if (!itemsContent || !itemToggleTemplate) return;
    Widgets::ClearRows(itemsContent);
    for (const auto& item : items) {
        // The filter only leaves out rows. A selected item that doesn't match stays selected and
        // its states stay on show.
        if (IsBlank(search) || ContainsIgnoringCase(item->Name(), search)) AddItemRow(item);
    }
}

void ItemDefinitionsPanel::AddItemRow(const Ref<ItemDefinitionSO>& item) {
    const auto row = Widgets::AddRow(itemToggleTemplate, itemsContent, item->Name());
    row->group = itemToggleGroup;
    if (const auto* carried = item->Inventory(); carried && carried->inventorySprite) {
        ShowIconInPlaceOfName(*row, carried->inventorySprite);
    }
    // Set without the event, so that redrawing the rows does not rebuild the state list for the
    // selected one.
    row->SetIsOnWithoutNotify(item == selected);
    row->onValueChanged.Add(this, [this, item](bool on) {
        // Rows also report being switched off, which must not change the selection.
        if (!on) return;
        selected = item;
        RebuildStateList();
    });
}

void ItemDefinitionsPanel::RebuildStateList() {
    // Comes before the early returns, so the labels are right even when there is no state list to
    // fill or nothing is selected.
    UpdateLabels();
    if (!statesContent || !stateButtonTemplate) return;
    Widgets::ClearRows(statesContent);
    if (!selected) return;
    for (int index = 0; index < std::ssize(selected->StateNames()); ++index) {
        std::string name = selected->StateNames()[index];
        // An unnamed state is still selectable, shown by its index: the third one reads "State 2".
        if (name.empty()) name = fmt::format("State {0}", index);
        const auto button = Widgets::AddRow(stateButtonTemplate, statesContent, name);
        if (index == selected->CurrentStateIndex()) {
            Widgets::SetText(Widgets::CaptionOf(*button), "<b><color=#4CFF66>[->]</color></b> " + name);
        }
        button->onClick.Add(this, [this, index] { ChooseState(index); });
    }
}

void ItemDefinitionsPanel::ChooseState(int index) {
    // Must precede the rebuild, which reads the current index back to place the marker and the
    // label.
    selected->SetStateIndex(index);
    RebuildStateList();
    const auto* carried = selected->Inventory();
    // Choosing the picked-up state also performs the pick-up. With a pickedUpStateIndex of 1,
    // choosing state 1 does both, while choosing state 0 only sets the state.
    if (carried && carried->pickedUpStateIndex == index) PickUpItemForDefinition(selected);
}

void ItemDefinitionsPanel::UpdateLabels() const {
    Widgets::SetText(selectedItemText, "Selected: " + (selected ? selected->Name() : "-"));
    Widgets::SetText(currentStateText, selected ? fmt::format("Current: {0} — {1}", selected->CurrentStateIndex(),
                                                              selected->CurrentStateName())
                                                : "Current: -");
}

void ItemDefinitionsPanel::PickUpItemForDefinition(const Ref<ItemDefinitionSO>& itemDef) {
    if (!itemDef) return;
    for (const auto& pickUp : World::FindAll<PickUp2DInteractable>(Include::Inactive)) {
        // Stops at the first match, so other pick-ups with the same definition are untouched. An
        // item held only by other kinds of carrier matches nothing here, and just its state
        // changes.
        if (pickUp->ItemDefinition() == itemDef) return pickUp->PickUpItemDebug();
    }
}

}  // namespace Brackwood
