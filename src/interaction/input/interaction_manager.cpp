/*
 * Turns the result of a hit test into an action. SetInteractable stores the object, Decide picks
 * the action from mode, object and double-tap flag, and onActionDetermined tells the listeners.
 * InputProcessor raises the double click before the click, so the flag is set by the time the
 * press is judged. A release clears the current object, and so does the first UI block reason. The
 * block reasons are separate from the mode, and menuActive mirrors them for the static
 * IsMenuActive.
 */
#include "interaction/input/interaction_manager.h"

#include "engine/scene/type.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/trigger_on_clicked.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/interactables/zoom_interactable.h"

namespace Brackwood {

namespace {

template <class... Kinds>
bool IsOneOf(const Ref<InteractableBase>& object) {
    // True if the object converts to at least one of the listed kinds.
    return (static_cast<bool>(object.As<Kinds>()) || ...);
}

E_Action InteractIf(bool answers) {
    // A press that finds nothing to interact with turns into a camera drag.
    return answers ? E_Action::Interact : E_Action::Rotate;
}

bool HeldItemFitsUnderPointer() {
    // Asks with the current pointer position and answers false if either manager is absent or
    // nothing fitting is held.
    return SelectionManager::instance && InputProcessor::instance &&
           SelectionManager::instance->FindFittingPlace(InputProcessor::instance->currentFramePointerPosition);
}

int Bits(E_UIBlockReason reasons) {
    // Scoped enums have no built-in bit operators, so the flag arithmetic below runs on int.
    return static_cast<int>(reasons);
}

std::string Label(E_UIBlockReason reasons) {
    constexpr std::pair<E_UIBlockReason, const char*> kNames[] = {{E_UIBlockReason::Menu, "Menu"},
                                                                  {E_UIBlockReason::EndScreen, "EndScreen"},
                                                                  {E_UIBlockReason::TitleTransition, "TitleTransition"},
                                                                  {E_UIBlockReason::DebugMenu, "DebugMenu"}};
    std::string label;
    for (const auto& [reason, name] : kNames) {
        // Each set bit adds its name in table order: 9 is 1 + 8 and gives "Menu, DebugMenu". A new
        // reason needs a table entry, or it will be missing from the label.
        if ((Bits(reasons) & Bits(reason)) == 0) continue;
        if (!label.empty()) label += ", ";
        label += name;
    }
    return label.empty() ? "None" : label;
}

const char* Label(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void InteractionManager::Describe(Type<InteractionManager>& type) {
    using Self = InteractionManager;
    type.Field("currentInteractionMode", &Self::currentInteractionMode)
        .Field("logUIBlockReasons", &Self::logUIBlockReasons)
        .Operation("SetInteractionMode", &Self::SetInteractionMode)
        .Operation("SetMenuActive", &Self::SetMenuActive)
        .Operation("ResetAction", &Self::ResetAction);
}

void InteractionManager::OnCreate() {
    instance = this;
}

void InteractionManager::OnStart() {
    if (!InputProcessor::instance) return;
    InputProcessor::instance->onDoubleClick.Add(this, &InteractionManager::DoubleTap);
    InputProcessor::instance->onClickRelease.Add(this, &InteractionManager::ClickRelease);
}

void InteractionManager::OnLateUpdate() {
    // The flag lasts for the rest of the frame of the double click, so it cannot affect a later
    // press.
    isDoubleTapped = false;
}

void InteractionManager::DoubleTap() {
    isDoubleTapped = true;
}

void InteractionManager::ClickRelease() {
    currentInteractable = {};
    isInteracting = false;
}

void InteractionManager::SetInteractable(Ref<InteractableBase> interactable) {
    // In these modes the press is dropped whole: no event is raised, and the previous object and
    // action stay.
    if (currentInteractionMode == E_InteractionMode::Disabled || currentInteractionMode == E_InteractionMode::Paused) {
        return;
    }
    currentInteractable = interactable;
    const E_Action action = Decide();
    // Set before the event, so listeners already see the interaction as running. Only ClickRelease
    // sets it back.
    if (action == E_Action::Interact) isInteracting = true;
    onActionDetermined.Raise(action, currentInteractable);
    // Updated after the event: a listener that asks for LastAction gets the action of the previous
    // press.
    lastAction = action;
}

E_Action InteractionManager::Decide() const {
    const Ref<InteractableBase>& object = currentInteractable;
    switch (currentInteractionMode) {
        case E_InteractionMode::Interacting:
            // A fitting place comes before anything else, and the press is left undetermined.
            // SelectionManager hears the same press and does the placing.
            if (HeldItemFitsUnderPointer()) return E_Action::Undetermined;
            if (isDoubleTapped && IsOneOf<ZoomInteractable>(object)) return E_Action::ZoomIn;
            // Zoom targets, places and view hotspots are excluded, so a press on them rotates. Any
            // other interactable is used.
            return InteractIf(object && !IsOneOf<ZoomInteractable, PlaceInteractable, ChangeCameraView2D>(object));
        case E_InteractionMode::ZoomLocked:
            // Unlike the case above, this one ignores double taps and held items and lets view
            // hotspots count as interactions.
            return InteractIf(object && !IsOneOf<ZoomInteractable, PlaceInteractable>(object));
        // Reached by NotInteracting, Cutscene and Undetermined; SetInteractable has already turned
        // Disabled and Paused away.
        default:
            // Any object will do for a zoom here, not just a ZoomInteractable.
            if (isDoubleTapped) return object ? E_Action::ZoomIn : E_Action::Undetermined;
            // The reverse of the other cases: only the listed kinds are used, and everything else
            // rotates.
            return InteractIf(IsOneOf<PickUpInteractable, UIInteractable, TriggerOnClicked>(object));
    }
}

void InteractionManager::ResetAction() {
    // Leaves the current object, the interacting flag and lastAction as they are; only the
    // listeners are told.
    onActionDetermined.Raise(E_Action::Undetermined, currentInteractable);
}

void InteractionManager::SetInteractionMode(E_InteractionMode mode, bool overrideMode) {
    const bool isHeld =
        currentInteractionMode == E_InteractionMode::Cutscene || currentInteractionMode == E_InteractionMode::Paused;
    // Cutscene can be entered from Interacting without an override, but going from Cutscene to
    // Paused needs one.
    if (overrideMode || !isHeld) currentInteractionMode = mode;
}

void InteractionManager::SetUIBlockReason(E_UIBlockReason reason, bool active) {
    const int before = Bits(activeUIBlockReasons);
    // Reasons are independent bits. Menu (1) plus DebugMenu (8) gives 9; clearing Menu leaves 8,
    // and the UI stays blocked.
    const int after = active ? before | Bits(reason) : before & ~Bits(reason);
    if (after == before) return;

    // Still tests the old reasons, so this runs only when the first one is set. It forgets the
    // press in progress, which would otherwise carry on beneath the menu.
    if (!IsUIBlocked()) ClickRelease();
    activeUIBlockReasons = static_cast<E_UIBlockReason>(after);
    // IsMenuActive reads this copy and not the flags, so it has to follow each change of them.
    menuActive = IsUIBlocked();
    if (logUIBlockReasons) {
        LogCurrentUIBlockReasons(fmt::format("SetUIBlockReason({}, {})", Label(reason), Label(active)));
    }
}

void InteractionManager::SetMenuActive(bool active) {
    SetUIBlockReason(E_UIBlockReason::Menu, active);
}

bool InteractionManager::HasUIBlockReason(E_UIBlockReason reason) const {
    // For a combination of reasons, one match is enough; None always gives false.
    return (Bits(activeUIBlockReasons) & Bits(reason)) != 0;
}

std::string InteractionManager::GetActiveUIBlockReasonsLabel() const {
    return Label(activeUIBlockReasons);
}

void InteractionManager::LogCurrentUIBlockReasons(const std::string& context) const {
    Log::Info("[InteractionManager] UI blocked={}. Reasons: {}{}", Label(IsUIBlocked()), GetActiveUIBlockReasonsLabel(),
              context.empty() ? "" : ". Context: " + context);
}

}  // namespace Brackwood
