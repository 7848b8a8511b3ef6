/*
 * Runs the testers' menu: keys and buttons lead to Open, Close and the toggles, and ApplyOpenState
 * carries the open flag over to the menu and the room. At most one of the panels or the bug
 * reporter is meant to show, so each toggle first puts the other kind away. Closing the menu also
 * closes whatever it was showing.
 */
#include "devtools/debug_menu_manager.h"

#include "devtools/bug_report/bug_drawing_mode.h"
#include "devtools/bug_report/bug_reporter_to_trello.h"
#include "devtools/panel_widgets.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

void DebugMenuManager::Describe(Type<DebugMenuManager>& type) {
    using Self = DebugMenuManager;
    type.Field("toggleKey", &Self::toggleKey)
        .Field("requireShift", &Self::requireShift)
        .Field("startOpen", &Self::startOpen)
        .Field("quickBugReporterKey", &Self::quickBugReporterKey)
        .Field("menuRoot", &Self::menuRoot)
        .Field("btnSaveLoad", &Self::btnSaveLoad)
        .Field("btnItemDefinitions", &Self::btnItemDefinitions)
        .Field("btnBugReporter", &Self::btnBugReporter)
        .Field("btnLevelSelect", &Self::btnLevelSelect)
        .Field("btnLanguage", &Self::btnLanguage)
        .Field("btnFX", &Self::btnFX)
        .Field("btnClose", &Self::btnClose)
        .Field("panelSaveLoad", &Self::panelSaveLoad)
        .Field("panelItemDefinitions", &Self::panelItemDefinitions)
        .Field("panelLevelSelect", &Self::panelLevelSelect)
        .Field("panelLanguage", &Self::panelLanguage)
        .Field("panelFX", &Self::panelFX)
        .Field("panelBugReporter", &Self::panelBugReporter)
        .Operation("Open", &Self::Open)
        .Operation("Close", &Self::Close)
        .Operation("TogglePanel", &Self::TogglePanel)
        .Operation("ToggleBugReporter", &Self::ToggleBugReporter)
        .Operation("OpenAndShowBugReporter", &Self::OpenAndShowBugReporter);
}

void DebugMenuManager::OnCreate() {
    // The first menu wins: a later one, such as a copy in a newly loaded scene, removes itself
    // before it hooks up anything.
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    World::KeepAcrossLoads(Owner());
    open = startOpen;
    ApplyOpenState();
    // A newly loaded scene has to be blocked again under an open menu. With the menu closed, the
    // scene keeps its own interaction mode.
    Scenes::Loaded().Add(this, [this] {
        if (open) ApplyOpenState();
    });

    // The panel is looked up at the time of the click, not when the handler is added.
    Widgets::OnClick(btnSaveLoad, this, [this] { TogglePanel(panelSaveLoad); });
    Widgets::OnClick(btnItemDefinitions, this, [this] { TogglePanel(panelItemDefinitions); });
    Widgets::OnClick(btnLevelSelect, this, [this] { TogglePanel(panelLevelSelect); });
    Widgets::OnClick(btnLanguage, this, [this] { TogglePanel(panelLanguage); });
    Widgets::OnClick(btnFX, this, [this] { TogglePanel(panelFX); });
    Widgets::OnClick(btnBugReporter, this, &DebugMenuManager::ToggleBugReporter);
    Widgets::OnClick(btnClose, this, &DebugMenuManager::Close);
}

void DebugMenuManager::OnUpdate() {
    // The quick key is a letter, and so belongs to a text field that has the keyboard.
    if (Input::KeyPressed(quickBugReporterKey) && !UI::IsTyping()) return OpenAndShowBugReporter();

    const bool shiftHeld = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    // With requireShift off, the key works with or without Shift.
    if (Input::KeyPressed(toggleKey) && (shiftHeld || !requireShift)) Open();
}

void DebugMenuManager::Open() {
    open = !open;
    ApplyOpenState();
}

void DebugMenuManager::Close() {
    open = false;
    ApplyOpenState();
}

void DebugMenuManager::ApplyOpenState() {
    Widgets::Show(menuRoot, open);
    if (!open) {
        ShowPanel({});
        HideBugReporter();
    }
    // A scene may have no interaction manager; the menu itself still opens and closes.
    if (const auto interaction = InteractionManager::instance) {
        interaction->SetInteractionMode(open ? E_InteractionMode::Cutscene : E_InteractionMode::Interacting,
                                        /*overrideMode=*/true);
        // A cutscene alone still lets things be picked up.
        interaction->SetUIBlockReason(E_UIBlockReason::DebugMenu, open);
    }
}

void DebugMenuManager::TogglePanel(Ref<SceneObject> target) {
    HideBugReporter();
    // The check of IsActive matters when something else has hidden the panel: the next press then
    // shows it instead of hiding it a second time. An empty target is never shown, and just hides
    // all panels.
    const bool isShown = target && target == currentActivePanel && target->IsActive();
    ShowPanel(isShown ? nullptr : target);
}

void DebugMenuManager::ShowPanel(const Ref<SceneObject>& target) {
    // A new panel must join this list, or it will be neither shown nor hidden here.
    for (const auto& panel : {panelSaveLoad, panelItemDefinitions, panelLevelSelect, panelLanguage, panelFX}) {
        Widgets::Show(panel, panel == target);
    }
    currentActivePanel = target;
}

void DebugMenuManager::ToggleBugReporter() {
    ShowPanel({});
    if (bugReporterActive) return HideBugReporter();
    if (panelBugReporter) panelBugReporter->ToggleBugReporter(false);
    bugReporterActive = true;
}

void DebugMenuManager::OpenAndShowBugReporter() {
    // The check is needed because Open on an open menu would close it. Pressing the quick key
    // while the reporter is active therefore hides the reporter and leaves the menu open.
    if (!open) Open();
    ToggleBugReporter();
}

void DebugMenuManager::HideBugReporter() {
    // Clears the flag and leaves early when the reporter was not active, so Close and TogglePanel
    // can call this freely.
    if (!std::exchange(bugReporterActive, false)) return;
    // Ends a stroke in progress and raises onDrawingDone first; the reporter then clears the
    // strokes without an event.
    StopAllBugDrawing();
    // Forced, because the reporter may have hidden itself already and a plain toggle would bring
    // it back.
    if (panelBugReporter) panelBugReporter->ToggleBugReporter(true);
}

void DebugMenuManager::StopAllBugDrawing() {
    // Raises onDrawingDone on each overlay found, even one that was not drawing.
    for (const auto& drawing : World::FindAll<BugDrawingMode>(Include::Inactive)) drawing->StopDrawing();
}

}  // namespace Brackwood
