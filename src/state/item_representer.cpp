/*
 * Shows or hides an object according to an item's state. The component listens to the item, and
 * each change runs `Apply`, which asks `ShouldShow` and sets the object from `Content`. States are
 * given either as a bit mask or by name, and names win when there are any. Subscribing removes the
 * old subscription first, so it can be repeated at will.
 */
#include "state/item_representer.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace Brackwood {

void ItemRepresenter::Describe(Type<ItemRepresenter>& type) {
    using Self = ItemRepresenter;
    type.Field("item", &Self::item)
        .Field("visibleWhenMask", &Self::visibleWhenMask)
        .Field("content", &Self::content)
        .Field("shownIn", &Self::shownIn)
        .Operation("Apply", &Self::Apply)
        .Operation("ResubscribeAndApply", &Self::ResubscribeAndApply)
        .Operation("SetItemDefinition", &Self::SetItemDefinition);
}

bool ItemRepresenter::IsBitSet(std::uint64_t mask, int bitIndex) {
    // The range is tested first because shifting a 64-bit value by 64 or more is undefined. Mask 5
    // has bits 0 and 2, so it shows states 0 and 2.
    return bitIndex >= 0 && bitIndex < 64 && (mask >> bitIndex & 1) != 0;
}

std::string ItemRepresenter::FindFault() const {
    for (const std::string& state : shownIn) {
        if (!item) return "shownIn needs an item";
        if (item->IndexOfState(state) < 0) return fmt::format("{} has no state '{}'", item->Name(), state);
    }
    // The checks that follow concern only a representer that switches its own object.
    if (Content() != Owner()) return {};
    if (!Owner()->IsActive()) return "an object that shows and hides itself must start active";
    const Ref<ItemRepresenter> first = GetComponent<ItemRepresenter>();
    // Only the later of the two reports this, as the first one finds itself.
    if (first != this && first->Content() == Owner()) return "two representers show one object: nest them";
    return {};
}

void ItemRepresenter::OnCreate() {
    Subscribe();
}

void ItemRepresenter::OnEnable() {
    Subscribe();
    Apply();
}

void ItemRepresenter::OnStart() {
    Apply();
}

// One that hides its own object has to go on listening, or it could never show it again.
void ItemRepresenter::OnDisable() {
    // `IsEnabled` tells a component that was itself switched off, which stops listening, from one
    // whose object was merely hidden.
    if (!IsEnabled() || Content() != Owner()) Unsubscribe();
}

void ItemRepresenter::SetItemDefinition(Ref<ItemDefinitionSO> value) {
    if (value == item) return;
    // Must come before the assignment, since `Unsubscribe` acts on the current `item`.
    Unsubscribe();
    item = value;
    Subscribe();
    Apply();
}

void ItemRepresenter::Apply() {
    const Ref<SceneObject> shown = Content();
    // Without an item the object is left as it is.
    if (item && shown) shown->SetActive(ShouldShow());
}

void ItemRepresenter::ResubscribeAndApply() {
    Subscribe();
    Apply();
}

Ref<SceneObject> ItemRepresenter::Content() const {
    // With neither names nor `content` this is null, and `Apply` then does nothing: a mask alone
    // never hides the component's own object.
    return content || shownIn.empty() ? content : Owner();
}

bool ItemRepresenter::ShouldShow() const {
    if (shownIn.empty()) return IsBitSet(visibleWhenMask, item->CurrentStateIndex());
    // Compares names and not indices, so states that share a name are shown alike.
    return std::ranges::count(shownIn, item->CurrentStateName()) > 0;
}

void ItemRepresenter::Subscribe() {
    Unsubscribe();
    if (item) item->OnStateChanged.Add(this, &ItemRepresenter::Apply);
}

void ItemRepresenter::Unsubscribe() {
    if (item) item->OnStateChanged.Remove(this, &ItemRepresenter::Apply);
}

}  // namespace Brackwood
