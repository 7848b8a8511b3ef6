/*
 * Connects the panel's toggles, labels and button to the save service and the debug hotkeys. The
 * listeners are added once on creation; each showing copies the current settings into the widgets,
 * and each update refreshes the countdown. The handlers look the Serializer up when they run and
 * do not keep it, so they work with whichever one is there at that moment and do nothing when
 * there is none.
 */
#include "devtools/save_load_panel.h"

#include "devtools/debug_menu_manager.h"
#include "devtools/panel_widgets.h"
#include "devtools/serialize_debugger.h"
#include "devtools/serializer_runtime_toast.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "flow/title_frame_ui_manager.h"

namespace Brackwood {
namespace {

constexpr float kShortInterval = 5;
constexpr float kUsualInterval = 20;
constexpr float kLongInterval = 60;

// Falls back to a search of the scene while no instance is set. The result can still be empty, so
// callers have to check it.
Ref<Serializer> LiveSerializer() {
    return Serializer::instance ? Serializer::instance : World::FindFirst<Serializer>();
}

// Picks a toggle for intervals that match none of the three: up to 7.5 shows as 5, from 40 on as
// 60, and the rest as 20. An autoSaveTime of 10 therefore lights the 20-second toggle, and stays
// 10 until a toggle is switched on.
float IntervalShownFor(float autoSaveTime) {
    if (autoSaveTime <= 7.5f) return kShortInterval;
    return autoSaveTime >= 40 ? kLongInterval : kUsualInterval;
}

void SetInterval(float seconds) {
    const auto serializer = LiveSerializer();
    if (!serializer) return;
    serializer->autoSaveTime = seconds;
    // Reset only after the new interval is in place, so that the countdown does not run on from
    // the old one.
    serializer->ResetAutoSaveTimer();
}

}  // namespace

void SaveLoadPanel::Describe(Type<SaveLoadPanel>& type) {
    using Self = SaveLoadPanel;
    type.Field("autoSave5sToggle", &Self::autoSave5sToggle)
        .Field("autoSave20sToggle", &Self::autoSave20sToggle)
        .Field("autoSave60sToggle", &Self::autoSave60sToggle)
        .Field("autoSaveEnabledToggle", &Self::autoSaveEnabledToggle)
        .Field("saveOnQuitToggle", &Self::saveOnQuitToggle)
        .Field("saveOnFocusLostToggle", &Self::saveOnFocusLostToggle)
        .Field("debugHotkeysEnabledToggle", &Self::debugHotkeysEnabledToggle)
        .Field("showLogsToggle", &Self::showLogsToggle)
        .Field("autoSaveCountdownLabel", &Self::autoSaveCountdownLabel)
        .Field("quickSaveKeyLabel", &Self::quickSaveKeyLabel)
        .Field("quickLoadKeyLabel", &Self::quickLoadKeyLabel)
        .Field("continueButton", &Self::continueButton)
        .Field("autoSaveIntervalParent", &Self::autoSaveIntervalParent);
}

// Pairs each toggle with its seconds, so that wiring and showing go by the same table. A toggle
// may be unset.
std::array<SaveLoadPanel::Interval, 3> SaveLoadPanel::Intervals() const {
    return {
        {{autoSave5sToggle, kShortInterval}, {autoSave20sToggle, kUsualInterval}, {autoSave60sToggle, kLongInterval}}};
}

void SaveLoadPanel::OnCreate() {
    for (const Interval& interval : Intervals()) {
        if (!interval.toggle) continue;
        // The first toggle that is set decides the parent, unless one was assigned.
        if (!autoSaveIntervalParent) autoSaveIntervalParent = interval.toggle->Owner()->Parent();
        // The seconds are captured by value because the table is a temporary that is gone after
        // the loop. A toggle that goes off is ignored, so in a change from 5 to 20 only the 20 is
        // applied.
        interval.toggle->onValueChanged.Add(this, [seconds = interval.seconds](bool on) {
            if (on) SetInterval(seconds);
        });
    }
    WireSetting(autoSaveEnabledToggle, &Serializer::autoSaveEnabled);
    WireSetting(saveOnQuitToggle, &Serializer::SaveOnQuit);
    WireSetting(saveOnFocusLostToggle, &Serializer::SaveOnFocusLost);
    WireSetting(showLogsToggle, &Serializer::ShowSaveLoadLogs);
    // A second handler on the same toggle: the one above changes the Serializer's setting, this
    // one the toasts.
    Widgets::OnSwitch(showLogsToggle, this, &SerializerRuntimeToast::SetShowToasts);
    // The interval choice is shown only while autosaving is on. Without a Serializer the switch
    // has changed nothing, so the choice stays as it is.
    Widgets::OnSwitch(autoSaveEnabledToggle, this, [this](bool on) {
        if (LiveSerializer()) Widgets::Show(autoSaveIntervalParent, on);
    });
    Widgets::OnSwitch(debugHotkeysEnabledToggle, this, [](bool on) {
        if (SerializeDebugger::instance) SerializeDebugger::instance->debugHotkeysEnabled = on;
    });
    Widgets::OnClick(continueButton, this, &SaveLoadPanel::Continue);
}

// The member pointer lets one function serve all the plain on/off settings. It names a field and
// no object, so it can be applied to whichever Serializer is live when the toggle is switched.
void SaveLoadPanel::WireSetting(const Ref<UIToggle>& toggle, bool Serializer::*setting) {
    Widgets::OnSwitch(toggle, this, [setting](bool on) {
        if (const auto serializer = LiveSerializer()) (*serializer).*setting = on;
    });
}

void SaveLoadPanel::OnEnable() {
    const auto serializer = LiveSerializer();
    if (!serializer) return;
    Widgets::SetQuietly(showLogsToggle, serializer->ShowSaveLoadLogs);
    // The toasts are brought into line at each showing too, not only when the toggle is switched.
    SerializerRuntimeToast::SetShowToasts(serializer->ShowSaveLoadLogs);

    if (continueButton) {
        // Looked up once per showing, and Continue later uses this result. A save first made while
        // the panel is open brings the button up only at the next showing.
        saved = Serializer::TryGetSavedSceneInfo();
        continueButton->Owner()->SetActive(saved.has_value());
        Widgets::SetText(Widgets::CaptionOf(*continueButton), "Continue");
    }

    for (const Interval& interval : Intervals()) {
        // Comparing floats exactly works here because both sides come from the same three
        // constants, and so exactly one interval matches.
        Widgets::SetQuietly(interval.toggle, interval.seconds == IntervalShownFor(serializer->autoSaveTime));
    }
    Widgets::SetQuietly(autoSaveEnabledToggle, serializer->autoSaveEnabled);
    Widgets::Show(autoSaveIntervalParent, serializer->autoSaveEnabled);
    Widgets::SetQuietly(saveOnQuitToggle, serializer->SaveOnQuit);
    Widgets::SetQuietly(saveOnFocusLostToggle, serializer->SaveOnFocusLost);
    ShowKeys();
}

void SaveLoadPanel::ShowKeys() const {
    const auto debugger = SerializeDebugger::instance;
    // Without a debugger the toggle shows as off, and the labels below say why there are no keys.
    Widgets::SetQuietly(debugHotkeysEnabledToggle, debugger && debugger->debugHotkeysEnabled);
    if (!debugger) {
        Widgets::SetText(quickSaveKeyLabel, "Quick Save Key: (no SerializeDebugger)");
        Widgets::SetText(quickLoadKeyLabel, "Quick Load Key: (no SerializeDebugger)");
        return;
    }
    Widgets::SetText(quickSaveKeyLabel,
                     fmt::format("Quick Save Key: <color=#4CAF50>[{0}]</color>", KeyName(debugger->quickSaveKey)));
    Widgets::SetText(quickLoadKeyLabel,
                     fmt::format("Quick Load Key: <color=#42A5F5>[{0}]</color>", KeyName(debugger->quickLoadKey)));
}

void SaveLoadPanel::OnUpdate() {
    const auto serializer = LiveSerializer();
    // The label is emptied, or the last countdown would stay on screen after autosaving is
    // switched off.
    if (!serializer || !serializer->autoSaveEnabled) return Widgets::SetText(autoSaveCountdownLabel, "");
    // Rounded to the nearest second: 4.6 shows as 5s and 0.4 as 0s.
    Widgets::SetText(autoSaveCountdownLabel,
                     fmt::format("Saving in: {}s", std::lround(serializer->GetAutoSaveTimeRemaining())));
}

// Closes the debug menu, then takes the first way open to it: the debugger's continue, the title
// manager's load with a fade, or a plain load of the saved scene.
void SaveLoadPanel::Continue() {
    if (!saved) return;
    if (DebugMenuManager::instance) DebugMenuManager::instance->Close();
    if (SerializeDebugger::instance) return SerializeDebugger::instance->RequestSmoothContinue();

    const auto loader = TitleFrameUIManager::instance;
    if (!loader) {
        Scenes::Load(saved->sceneName);
        return;
    }
    // Set before the load is asked for. A blank path leaves the target camera that is already
    // pending.
    if (!IsBlank(saved->cameraViewPath)) loader->pendingTargetCameraPath = saved->cameraViewPath;
    loader->LoadSceneWithFadeOnly(saved->sceneName, /*applySingleSlotSaveAfterLoad=*/true);
}

}  // namespace Brackwood
