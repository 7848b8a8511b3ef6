/*
 * Puts a short coloured line on screen when the save service reports a save or the start of a
 * load. OnCreate subscribes to both signals, and their handlers join label, clock time, scene and
 * view into one text for ShowMessage, which restarts a single shared tween. Whether notices appear
 * is held in a service and not in the component, so the static switch works without a toast in the
 * scene.
 */
#include "devtools/serializer_runtime_toast.h"

#include <fmt/chrono.h>

#include "devtools/panel_widgets.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr float kPopSeconds = 0.18f;
constexpr float kFadeInSeconds = 0.12f;

// Empty until SetShowToasts is called, which is how ShowToasts tells "not chosen" from "chosen
// off".
struct ToastSwitch {
    std::optional<bool> shown;
};

// The tests run in order and the first match wins, so a reason holding both "QuickSave" and "Quit"
// is labelled "F5". A reason that matches nothing is shown unchanged.
std::string LabelFor(std::string_view reason) {
    constexpr std::string_view kAutosave = "Autosave";
    if (reason.empty()) return "Save";
    if (ContainsIgnoringCase(reason, "QuickSave")) return "F5";
    if (ContainsIgnoringCase(reason, "Focus")) return "Focus";
    if (ContainsIgnoringCase(reason, "Quit")) return "Quit";
    // Only the start is compared, so "autosave_door" gives "AutoSave". A reason shorter than the
    // prefix is compared whole and does not match.
    if (EqualsIgnoringCase(reason.substr(0, kAutosave.size()), kAutosave)) return "AutoSave";
    return std::string(reason);
}

std::string WhenAndWhere(const std::string& sceneName, const std::string& viewName) {
    return fmt::format("{:%H:%M:%S}  {}  view={}", fmt::localtime(std::time(nullptr)),
                       sceneName.empty() ? "<scene?>" : sceneName, viewName.empty() ? "<view?>" : viewName);
}

}  // namespace

void SerializerRuntimeToast::Describe(Type<SerializerRuntimeToast>& type) {
    using Self = SerializerRuntimeToast;
    type.Field("canvasGroup", &Self::canvasGroup)
        .Field("messageText", &Self::messageText)
        .Field("visibleDuration", &Self::visibleDuration)
        .Field("fadeOutDuration", &Self::fadeOutDuration)
        .Operation("ShowMessage", &Self::ShowMessage);
}

bool SerializerRuntimeToast::ShowToasts() {
    // The fallback is worked out even when the switch is set, so the null check on the service is
    // always needed.
    return Service<ToastSwitch>().shown.value_or(Serializer::instance && Serializer::instance->ShowSaveLoadLogs);
}

void SerializerRuntimeToast::SetShowToasts(bool shown) {
    Service<ToastSwitch>().shown = shown;
}

void SerializerRuntimeToast::OnCreate() {
    // A second toast leaves before it subscribes; otherwise one save would be announced twice.
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    if (canvasGroup) canvasGroup->alpha = 0;
    Widgets::SetText(messageText, "");
    Serializer::Saved().Add(this, &SerializerRuntimeToast::ShowSaveToast);
    Serializer::LoadStarted().Add(this, &SerializerRuntimeToast::ShowLoadToast);
}

void SerializerRuntimeToast::ShowSaveToast(const std::string& reason, const std::string& sceneName,
                                           const std::string& viewName) {
    if (!ShowToasts()) return;
    ShowMessage("<color=#4CAF50>[SAVE]</color> <color=#FFEB3B>" + LabelFor(reason) + "</color> " +
                WhenAndWhere(sceneName, viewName));
}

void SerializerRuntimeToast::ShowLoadToast(const std::string& sceneName, const std::string& viewName) {
    if (ShowToasts()) ShowMessage("<color=#42A5F5>[LOAD]</color> " + WhenAndWhere(sceneName, viewName));
}

void SerializerRuntimeToast::ShowMessage(const std::string& text) {
    if (!messageText || !canvasGroup) return;
    // The old sequence must stop before alpha and scale are reset, or it would go on writing to
    // them under the new message.
    activeTween.Kill();
    messageText->SetText(text);
    canvasGroup->alpha = 0;
    Owner()->SetLocalScale(Vec3(0));
    Owner()->SetActive(true);

    // The fade-in runs beside the pop. With the default durations the notice is gone after 0.18 +
    // 2.5 + 0.4 = 3.08 seconds; the object itself stays active at alpha 0.
    activeTween = Sequence(this);
    activeTween.Append(Tweens::Scale(Owner(), Vec3(1), kPopSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(canvasGroup, 1, kFadeInSeconds))
        .AppendInterval(visibleDuration)
        .Append(Tweens::Fade(canvasGroup, 0, fadeOutDuration));
}

}  // namespace Brackwood
