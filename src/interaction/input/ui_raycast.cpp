/*
 * Maps a screen point to the interactable on this object's canvas and acts on it in two ways. A
 * press, arriving through the input processor's click event, selects a filled slot and makes
 * whatever was hit the current interactable. A request to switch slots moves an item to an empty
 * slot instead. Both go through the same lookup, and both do nothing while a menu is active.
 */
#include "interaction/input/ui_raycast.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"

namespace Brackwood {

void UIRaycast::Describe(Type<UIRaycast>& type) {
    type.Field("logAllRaycastHits", &UIRaycast::logAllRaycastHits);
}

void UIRaycast::OnCreate() {
    instance = this;
}

void UIRaycast::OnStart() {
    if (InputProcessor::instance) InputProcessor::instance->onProcessClick.Add(this, &UIRaycast::ProcessClick);
}

void UIRaycast::ProcessClick(Vec2 screenPoint) {
    if (InteractionManager::IsMenuActive()) return;
    const Ref<InteractableBase> pressed = FindInteractable("ProcessClick", screenPoint);
    if (!pressed) return;

    const auto slot = pressed.As<UIInteractable>();
    // An empty slot is not selected, yet it still becomes the current interactable below, as an
    // arrow does.
    if (slot && slot->myInteractable) SelectionManager::instance->SelectElement(slot);
    InteractionManager::instance->SetInteractable(pressed);
}

// All the tests come before the first change, so a false result leaves the inventory and the
// selection as they were. Releasing over the item's own slot also gives false, because that slot
// is still filled.
bool UIRaycast::CheckItemSwitch(Vec2 screenPoint, Ref<UIInteractable> currentInteractable) {
    const Ref<PickUpInteractable> pickUp = currentInteractable->myInteractable;
    if (!pickUp || InteractionManager::IsMenuActive()) return false;
    const auto target = FindInteractable("CheckItemSwitch", screenPoint).As<UIInteractable>();
    if (!target || target->myInteractable) return false;

    InventorySystem& inventory = *InventorySystem::instance;
    const Ref<InventoryVisualiser> view = inventory.visualiser;
    // Without a visualiser there are no slot positions to ask for, so the inventory is given
    // `kFirstFreeSlot` in place of an index.
    const int index = view ? view->IndexOfSlot(target) : InventorySystem::kFirstFreeSlot;
    // Indices from the primary count upwards belong to the extra inventory, which must be showing
    // to take an item. With 6 primary slots, index 5 always passes and index 6 passes only while
    // it is open.
    if (view && index >= view->PrimarySlotCount() && !view->IsExtraInventoryShowing()) return false;

    inventory.DeselectItem(currentInteractable, /*removeDescription=*/false);
    // `pickUp` was copied from the slot at the top, so the item is still at hand for the add after
    // the slot has let go of it.
    inventory.RemoveInteractable(pickUp);
    inventory.AddInteractable(pickUp, index, /*blockDescription=*/true, /*blockAudio=*/false);
    return true;
}

Ref<InteractableBase> UIRaycast::FindInteractable(std::string_view context, Vec2 screenPoint) const {
    const auto canvas = GetComponent<UICanvas>();
    if (!canvas || !Camera::Main()) return {};
    std::vector<UIHit> hits;
    canvas->Raycast(screenPoint, hits);
    if (logAllRaycastHits) LogHits(context, screenPoint, hits);

    // The lowest wins, so that a slot is found under the icon that is being dragged over it.
    for (const UIHit& hit : hits | std::views::reverse) {
        // Only the hit object itself is asked, not its parents; hits without an interactable are
        // passed over.
        if (const auto interactable = hit.object->GetComponent<InteractableBase>()) return interactable;
    }
    return {};
}

// Hits are numbered in raycast order while the lookup walks backwards, so the one it returns is
// the highest number with hasInteractable=True.
void UIRaycast::LogHits(std::string_view context, Vec2 screenPoint, const std::vector<UIHit>& results) const {
    const std::string point = fmt::format("({:.2f}, {:.2f})", screenPoint.x, screenPoint.y);
    if (results.empty()) return Log::Info("[UIRaycast] {} at {}: no hits", context, point);

    Log::Info("[UIRaycast] {} at {}: {} hits", context, point, results.size());
    for (size_t index = 0; index < results.size(); ++index) {
        const UIHit& hit = results[index];
        // Canvases lie flat on the screen, all on one sorting layer.
        Log::Info(
            "[UIRaycast]  #{} name='{}', hasInteractable={}, module='{}', depth={}, sortingLayer={}, sortingOrder={}, "
            "distance={}",
            index, hit.object->Name(), hit.object->GetComponent<InteractableBase>() ? "True" : "False",
            hit.canvas->Name(), hit.depth, 0, hit.sortingOrder, 0);
    }
}

}  // namespace Brackwood
