#pragma once

#include "engine/core/component.h"
#include "engine/platform/key.h"

namespace Brackwood {

class BugReporterToTrello;
class UIButton;

/// The testers' overlay: one of five panels, or the bug reporter, over a room that takes no presses meanwhile. It
/// outlives scenes. See docs/testers-tools.md.
class DebugMenuManager : public Component {
public:
    static void Describe(Type<DebugMenuManager>& type);
    static inline Ref<DebugMenuManager> instance;

    /// Closes the menu when it is open already.
    void Open();
    /// Hands the room back to the player, even in the middle of a cutscene.
    void Close();
    bool IsOpen() const { return open; }

    /// A second call hides the panel again.
    void TogglePanel(Ref<SceneObject> target);
    void ToggleBugReporter();
    void OpenAndShowBugReporter();
    static void StopAllBugDrawing();

    Key toggleKey = Key::F1;
    bool requireShift = true;
    bool startOpen = false;
    Key quickBugReporterKey = Key::Q;

    Ref<SceneObject> menuRoot;
    Ref<UIButton> btnSaveLoad;
    Ref<UIButton> btnItemDefinitions;
    Ref<UIButton> btnBugReporter;
    Ref<UIButton> btnLevelSelect;
    Ref<UIButton> btnLanguage;
    Ref<UIButton> btnFX;
    Ref<UIButton> btnClose;
    Ref<SceneObject> panelSaveLoad;
    Ref<SceneObject> panelItemDefinitions;
    Ref<SceneObject> panelLevelSelect;
    Ref<SceneObject> panelLanguage;
    Ref<SceneObject> panelFX;
    Ref<BugReporterToTrello> panelBugReporter;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ApplyOpenState();
    void ShowPanel(const Ref<SceneObject>& target);
    void HideBugReporter();

    bool open = false;
    Ref<SceneObject> currentActivePanel;
    /// Only a belief: the reporter hides itself after a report has gone out.
    bool bugReporterActive = false;
};

}  // namespace Brackwood
