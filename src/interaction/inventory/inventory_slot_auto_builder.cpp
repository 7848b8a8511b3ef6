/*
 * Fills two inventory columns with slots made from a prefab, and then locks their layout. The slot
 * count comes from the primary column's height, so BuildOnceLaidOut waits for the layout before it
 * calls Rebuild. Rebuild sizes both columns for a common count, passes the slots to the
 * visualiser, freezes the stacks and lets waiting items appear, in that order. Assigned items can
 * raise the count above what fits.
 */
#include "interaction/inventory/inventory_slot_auto_builder.h"

#include <algorithm>
#include <cmath>
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_visualiser.h"

namespace Brackwood {
namespace {

Ref<UIInteractable> SlotIn(const SceneObject& frame) {
    return frame.GetComponentInChildren<UIInteractable>(Include::Inactive);
}

Ref<SceneObject> IconIn(const Ref<SceneObject>& frame) {
    // Follows the first child twice, from frame to slot to icon, and gives an empty reference if a
    // level is missing.
    if (!frame || frame->ChildCount() == 0 || frame->Child(0)->ChildCount() == 0) return {};
    return frame->Child(0)->Child(0);
}

template <class T>
T& Enabled(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    T& component = existing ? *existing : *object.AddComponent<T>();
    // An existing component may be switched off, as Freeze leaves it after an earlier build.
    component.SetEnabled(true);
    return component;
}

void SetFrameSize(const Ref<SceneObject>& frame, Vec2 size) {
    UIRect::Of(*frame).SetSize(size);
    // An icon that shows an item has the size of its picture.
    const auto slot = SlotIn(*frame);
    const auto icon = IconIn(frame);
    if (icon && !(slot && slot->myInteractable)) UIRect::Of(*icon).SetSize(size);

    auto& item = Enabled<UILayoutItem>(*frame);
    // With minimum equal to preferred and no flexible share, the stack can neither squeeze nor
    // stretch a frame.
    item.preferredSize = item.minSize = size;
    item.flexibleSize = Vec2(0);
}

void Freeze(SceneObject& root) {
    // Arranged by hand, since the layout step passes over the extra column while it is hidden.
    const auto stack = root.GetComponent<UIStack>();
    // Positions must be written while the stack still works. Once it is off, the frames stay put
    // until the next Rebuild enables it again.
    for (const int axis : {0, 1}) stack->Arrange(axis);
    stack->SetEnabled(false);
    // Relies on SetFrameSize having given each frame its UILayoutItem, so ResizeColumn has to run
    // first.
    for (const auto& frame : root.Children()) frame->GetComponent<UILayoutItem>()->SetEnabled(false);
}

}  // namespace

void InventorySlotAutoBuilder::Describe(Type<InventorySlotAutoBuilder>& type) {
    using Self = InventorySlotAutoBuilder;
    type.Field("visualiser", &Self::visualiser)
        .Field("primaryColumnRoot", &Self::primaryColumnRoot)
        .Field("extraColumnRoot", &Self::extraColumnRoot)
        .Field("slotTemplate", &Self::slotTemplate)
        .Field("desktopSlotSize", &Self::desktopSlotSize)
        .Field("tabletSlotSize", &Self::tabletSlotSize)
        .Field("mobileSlotSize", &Self::mobileSlotSize)
        .Field("verticalSpacing", &Self::verticalSpacing)
        .Field("minSlots", &Self::minSlots)
        .Field("tabletMinInches", &Self::tabletMinInches)
        .Field("rebuildOnStart", &Self::rebuildOnStart)
        .Field("clearExistingChildren", &Self::clearExistingChildren)
        .Field("maxLayoutWaitFrames", &Self::maxLayoutWaitFrames)
        .Operation("Rebuild", &Self::Rebuild);
}

int InventorySlotAutoBuilder::ComputeSlotsThatFit(float availableHeight, float slotHeight, float spacing, int min) {
    const float gap = std::max(spacing, 0.f);
    // A column of n slots has n - 1 gaps, so one gap is added to the height before dividing. With
    // height 530, slots of 100 and spacing 8, 538 / 108 gives 4 slots; height 532 gives exactly 5,
    // as 5 * 100 + 4 * 8 is 532. Negative spacing counts as 0 and a slot as at least 1 high, which
    // keeps the divisor above zero. A larger min wins over the result.
    return std::max(min, static_cast<int>(std::floor((availableHeight + gap) / (std::max(slotHeight, 1.f) + gap))));
}

int InventorySlotAutoBuilder::CountAssignedItems(const std::vector<Ref<UIInteractable>>& slots) {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const auto& slot) { return slot && slot->myInteractable; }));
}

Ref<UICanvas> InventorySlotAutoBuilder::GetSlotContentCanvas(const Ref<UIInteractable>& slot) {
    if (!slot) return {};
    const auto icon = IconIn(slot->Owner()->Parent());
    const auto canvas = icon ? icon->GetComponent<UICanvas>() : nullptr;
    // Falls back to the first canvas at or below the slot when the icon is missing or has none.
    // Inactive objects count, since the extra column may be hidden.
    return canvas ? canvas : slot->Owner()->GetComponentInChildren<UICanvas>(Include::Inactive);
}

float InventorySlotAutoBuilder::GetEffectiveSlotSize() const {
    // Asked before the handheld check, since a tablet can be a handheld as well and would then get
    // the mobile size.
    if (IsTabletDevice()) return std::max(tabletSlotSize, 1.f);
    return std::max(IsMobileHandheld() ? mobileSlotSize : desktopSlotSize, 1.f);
}

float InventorySlotAutoBuilder::GetEffectiveSpacing() const {
    return std::max(verticalSpacing, 0.f);
}

bool InventorySlotAutoBuilder::IsTabletDevice() const {
    return Device::IsTablet(tabletMinInches);
}

bool InventorySlotAutoBuilder::IsMobileHandheld() const {
    return Device::IsHandheld();
}

void InventorySlotAutoBuilder::OnCreate() {
    if (!visualiser) visualiser = Owner()->GetComponentInChildren<InventoryVisualiser>(Include::Inactive);
}

void InventorySlotAutoBuilder::OnStart() {
    if (rebuildOnStart) StartRoutine(BuildOnceLaidOut());
}

Routine InventorySlotAutoBuilder::BuildOnceLaidOut() {
    // Stops waiting as soon as the column has a height. After maxLayoutWaitFrames tries it builds
    // anyway, and SlotsPerColumn falls back on other values.
    for (int frame = 0; frame < maxLayoutWaitFrames; ++frame) {
        UI::UpdateLayout();
        if (primaryColumnRoot && primaryColumnRoot->ActualSize().y > 0) break;
        co_await NextFrame();
    }
    Rebuild();
    SetEnabled(false);
}

void InventorySlotAutoBuilder::Rebuild() {
    if (!visualiser || !primaryColumnRoot || !extraColumnRoot || !slotTemplate) return;
    // Brings the sizes up to date, since SlotsPerColumn reads the column's actual height below.
    UI::UpdateLayout();

    const std::array roots{primaryColumnRoot->Owner(), extraColumnRoot->Owner()};
    for (SceneObject* root : roots) {
        UIStackSettings& stack = Enabled<UIStack>(*root);
        // Replaces the settings as a whole through a reference to that part of the stack, so
        // fields not named here return to their defaults.
        stack = {.spacing = GetEffectiveSpacing(), .align = UIAlign::Top, .controlWidth = true, .controlHeight = true};
        if (!clearExistingChildren) continue;
        for (const auto& child : root->Children()) Destroy(child);
    }
    // Only the first build clears the columns. Later ones keep the slots with their items, and add
    // or trim at the end.
    clearExistingChildren = false;

    const int count = SlotsPerColumn();
    for (SceneObject* root : roots) ResizeColumn(*root, count);
    HandOverSlots(count);

    for (SceneObject* root : roots) Freeze(*root);
    visualiser->ShowWaitingItems();
}

int InventorySlotAutoBuilder::SlotsPerColumn() const {
    const float actual = primaryColumnRoot->ActualSize().y;
    // The actual height is still zero if the layout has not settled. The set size is used then,
    // and if that is not positive either, a single slot counts as fitting.
    const float height = actual > 0 ? actual : primaryColumnRoot->Size().y;
    const int fitting =
        height > 0 ? ComputeSlotsThatFit(height, GetEffectiveSlotSize(), GetEffectiveSpacing(), minSlots) : 1;
    // Two columns share the items, so half of them, rounded up, must fit in each. Seven items need
    // (7 + 1) / 2 = 4 slots per column, even where only 3 fit the height.
    return std::max({fitting, (CountAssignedItems(visualiser->inventoryRenderers) + 1) / 2, minSlots});
}

void InventorySlotAutoBuilder::ResizeColumn(SceneObject& root, int count) const {
    for (int made = root.ChildCount(); made < count; ++made) Instantiate(slotTemplate, &root);
    while (root.ChildCount() > count) {
        const auto last = root.Child(root.ChildCount() - 1);
        // Trimming goes from the end and stops at the first slot that shows an item, so a column
        // can stay longer than count rather than lose it.
        if (const auto slot = SlotIn(*last); slot && slot->myInteractable) break;
        Destroy(last);
    }
    for (const auto& frame : root.Children()) SetFrameSize(frame, Vec2(GetEffectiveSlotSize()));
}

void InventorySlotAutoBuilder::HandOverSlots(int count) const {
    auto& slots = visualiser->inventoryRenderers;
    slots.clear();
    // The whole primary column comes first, which is the order that SetPrimarySlotCount relies on.
    // With four slots in each column, indexes 0 to 3 are primary and 4 to 7 are extra.
    for (const auto& root : {primaryColumnRoot, extraColumnRoot}) {
        for (const auto& frame : root->Owner()->Children()) {
            if (const auto slot = SlotIn(*frame)) slots.push_back(slot);
        }
    }
    for (size_t index = 0; index < slots.size(); ++index) {
        const auto canvas = GetSlotContentCanvas(slots[index]);
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        // Each slot's canvas gets an order of its own, rising along the list: index 0 gets 1 and
        // index 5 gets 6. A slot without a canvas is skipped, but its number stays unused.
        canvas->SetSortingOrder(FirstSlotSortingOrder + static_cast<int>(index));
    }
    visualiser->SetPrimarySlotCount(count);
}

}  // namespace Brackwood
