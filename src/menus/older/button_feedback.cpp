/*
 * Animates button graphics and texts as the pointer enters, presses, releases and leaves. Handlers
 * first ask Reacts whether the button is interactable, then start short tint, fade and scale
 * tweens towards a resting or highlighted look. An image button passes the same steps on to its
 * optional mirror, which keeps its own colours and scale. Separately, a routine can pulse an image
 * until it is told to stop.
 */
#include "menus/older/button_feedback.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"

namespace Brackwood {
namespace {

constexpr float kSeconds = 0.2f;
// Short enough to look immediate at start-up, unlike the 0.2 s used for pointer feedback.
constexpr float kSettleSeconds = 0.01f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseAlpha = 0.3f;
constexpr float kTextHoverScale = 1.2f;
constexpr float kTextRestingAlpha = 0.7f;

// An object without a UIButton reacts too; only a button that is not interactable blocks feedback.
bool Reacts(const Component& feedback) {
    const auto button = feedback.GetComponent<UIButton>();
    return !button || button->interactable;
}

// Finds a pointer that was already there when the object was enabled. Layout is updated first so
// that the ray meets current positions. Only a hit on the component's own object counts, not one
// on a child.
bool IsUnderMouse(const Component& feedback) {
    if (Device::IsHandheld()) return false;
    UI::UpdateLayout();
    std::vector<UIHit> hits;
    UI::Raycast(Input::MousePosition(), hits);
    return std::ranges::any_of(hits, [&](const UIHit& hit) { return hit.object.Get() == feedback.Owner(); });
}

}  // namespace

void HighlightedGraphic::Describe(Type<HighlightedGraphic>& type) {
    using Self = HighlightedGraphic;
    type.Required("targetGraphic", &Self::targetGraphic)
        .Field("fadeOutColor", &Self::fadeOutColor)
        .Field("highlightColor", &Self::highlightColor)
        .Field("highlightScale", &Self::highlightScale);
}

void HighlightedGraphic::TintTo(Color color) const {
    Tweens::Tint(targetGraphic, color, kSeconds);
}

void HighlightedGraphic::ScaleTo(Vec3 scale) const {
    Tweens::Scale(targetGraphic->Owner(), scale, kSeconds);
}

void HighlightedGraphic::ShowHighlighted() const {
    TintTo(highlightColor);
    // The target is worked out from the recorded scale, not the current one, so repeated
    // highlights do not add up: 1 goes to 1.2 each time with the default factor.
    ScaleTo(originalScale * highlightScale);
}

void HighlightedGraphic::ShowPressed() const {
    // A finger cannot hover, so its press does the hover's job.
    if (Device::IsHandheld()) return ShowHighlighted();
    ScaleTo(originalScale);
}

void HighlightedGraphic::ShowResting() const {
    TintTo(fadeOutColor);
    ScaleTo(originalScale);
}

void ButtonMirrorBehaviour::Describe(Type<ButtonMirrorBehaviour>& type) {
    type.Base<HighlightedGraphic>();
}

void ButtonMirrorBehaviour::OnStart() {
    Tweens::Tint(targetGraphic, fadeOutColor, kSettleSeconds);
    // Recorded here because presses, releases and exits return to this scale.
    originalScale = targetGraphic->Owner()->LocalScale();
}

void ButtonImageBehaviour::Describe(Type<ButtonImageBehaviour>& type) {
    using Self = ButtonImageBehaviour;
    type.Base<HighlightedGraphic>()
        .Field("useOriginalScale", &Self::useOriginalScale)
        .Field("dontScaleDownOnClick", &Self::dontScaleDownOnClick)
        .Field("dontDehighlightOnRelease", &Self::dontDehighlightOnRelease)
        .Field("mirrorBehaviour", &Self::mirrorBehaviour)
        .Operation("EnableImageBehaviour", &Self::EnableImageBehaviour)
        .Operation("HighLightButton", &Self::HighLightButton)
        .Operation("StopHighLight", &Self::StopHighLight);
}

void ButtonImageBehaviour::OnEnable() {
    pointerOnObj = IsUnderMouse(*this);
    if (!pointerOnObj) return;
    TintTo(highlightColor);
    // With useOriginalScale off and the default factor, the goal is 1.2 on each axis, whatever
    // scale the graphic was given.
    ScaleTo((useOriginalScale ? originalScale : Vec3(1)) * highlightScale);
}

void ButtonImageBehaviour::OnStart() {
    originalScale = targetGraphic->Owner()->LocalScale();
    if (Reacts(*this)) Tweens::Tint(targetGraphic, fadeOutColor, kSettleSeconds);
}

void ButtonImageBehaviour::OnPointerEnter(const PointerEvent&) {
    if (!Reacts(*this)) return;
    ShowHighlighted();
    if (mirrorBehaviour) mirrorBehaviour->Highlight();
}

void ButtonImageBehaviour::OnPointerDown(const PointerEvent&) {
    if (!Reacts(*this)) return;
    isPressed = true;
    ShowPressed();
    if (mirrorBehaviour) mirrorBehaviour->Press();
}

void ButtonImageBehaviour::OnPointerUp(const PointerEvent&) {
    if (!Reacts(*this)) return;
    isPressed = false;
    // For an original scale of 1 and the default factor, the release ends at 1.2 if
    // dontScaleDownOnClick is set, otherwise at 1.
    ScaleTo(dontScaleDownOnClick ? originalScale * highlightScale : originalScale);
    if (dontDehighlightOnRelease) TintTo(fadeOutColor);
    if (mirrorBehaviour) mirrorBehaviour->Release();
}

void ButtonImageBehaviour::OnPointerExit(const PointerEvent&) {
    // While a press is held with dontDehighlightOnRelease set, leaving changes nothing;
    // OnPointerUp then does the tint back to fadeOutColor.
    if (!Reacts(*this) || (isPressed && dontDehighlightOnRelease)) return;
    ShowResting();
    if (mirrorBehaviour) mirrorBehaviour->Dehighlight();
}

void ButtonImageBehaviour::EnableImageBehaviour() {
    ShowResting();
    SetEnabled(true);
}

void ButtonImageBehaviour::HighLightButton() {
    // Must be set before Pulse tests it, or the loop would end without a single pulse.
    isHighlighting = true;
    // Stopping the earlier routine keeps two pulses from tinting the same graphic in turn.
    highlightRoutine.Stop();
    highlightRoutine = StartRoutine(Pulse());
}

void ButtonImageBehaviour::StopHighLight() {
    if (!isHighlighting) return;
    highlightRoutine.Stop();
    isHighlighting = false;
    // Stopping the routine does not end a tint it has already started, so that is killed before
    // the graphic settles on highlightColor.
    Tweens::Kill(targetGraphic);
    TintTo(highlightColor);
}

// One round lasts a second: half to fade to 0.3 alpha, half to return to highlightColor. Tweens
// already on the graphic are killed first so that they do not compete with it.
Routine ButtonImageBehaviour::Pulse() {
    Tweens::Kill(targetGraphic);
    while (isHighlighting) {
        Tweens::Tint(targetGraphic, kWhite.WithAlpha(kPulseAlpha), kPulseSeconds);
        co_await Seconds(kPulseSeconds);
        Tweens::Tint(targetGraphic, highlightColor, kPulseSeconds);
        co_await Seconds(kPulseSeconds);
    }
}

void ButtonTextBehaviour::Describe(Type<ButtonTextBehaviour>& type) {
    type.Required("targetGraphic", &ButtonTextBehaviour::targetGraphic);
}

void ButtonTextBehaviour::OnEnable() {
    pointerOnObj = IsUnderMouse(*this);
    if (pointerOnObj) ShowHighlighted();
}

void ButtonTextBehaviour::OnDisable() {
    pointerOnObj = false;
}

void ButtonTextBehaviour::OnPointerEnter(const PointerEvent&) {
    if (Reacts(*this)) ShowHighlighted();
}

void ButtonTextBehaviour::OnPointerDown(const PointerEvent&) {
    if (!Reacts(*this)) return;
    // Set ahead of the handheld return, so a finger press glows as well; release and exit both
    // clear it.
    targetGraphic->glow = true;
    if (Device::IsHandheld()) return ShowHighlighted();
    ScaleTo(1);
}

void ButtonTextBehaviour::OnPointerUp(const PointerEvent&) {
    if (!Reacts(*this)) return;
    ScaleTo(1);
    targetGraphic->glow = false;
}

void ButtonTextBehaviour::OnPointerExit(const PointerEvent&) {
    if (!Reacts(*this)) return;
    Tweens::Fade(targetGraphic, kTextRestingAlpha, kSeconds);
    ScaleTo(1);
    targetGraphic->glow = false;
    pointerOnObj = false;
}

void ButtonTextBehaviour::ShowHighlighted() const {
    Tweens::Fade(targetGraphic, 1, kSeconds);
    ScaleTo(kTextHoverScale);
}

void ButtonTextBehaviour::ScaleTo(float scale) const {
    Tweens::Scale(targetGraphic->Owner(), Vec3(scale), kSeconds);
}

}  // namespace Brackwood
