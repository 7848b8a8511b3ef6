/*
 * Fades a text card in, holds it and fades it out, with a change of camera view in between. The
 * Trigger operations go through Announce to ShowThenHide, which starts PlayCard as a routine.
 * PlayCard starts the fades and then waits for the time they should take, so its waits must match
 * the sequences that FadeIn and FadeOut build. While frameSequenceActive is set, a further card is
 * refused.
 */
#include "flow/dinner_frame_fade.h"

#include "engine/scene/type.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/camera/change_camera_view_2d.h"

namespace Brackwood {
namespace {

constexpr float kHoldSeconds = 6;
// Being negative, it makes ResolveDuration take defaultFadeDuration.
constexpr float kDefaultFade = -1;
constexpr float kInvisible = 0.001f;

}  // namespace

void DinnerFrameFade::Describe(Type<DinnerFrameFade>& type) {
    using Self = DinnerFrameFade;
    type.Field("root", &Self::root)
        .Field("mainGrp", &Self::mainGrp)
        .Required("contentsGrp", &Self::contentsGrp)
        .Required("lbl", &Self::lbl)
        .Field("defaultFadeDuration", &Self::defaultFadeDuration)
        .Field("deactivateRootOnHidden", &Self::deactivateRootOnHidden)
        .Field("dessertText", &Self::dessertText)
        .Field("mainText", &Self::mainText)
        .Field("soupText", &Self::soupText)
        .Field("intermezzoText", &Self::intermezzoText)
        .Field("harpText", &Self::harpText)
        .Field("thanksText", &Self::thanksText)
        .Bindable("OverlayFaded", &Self::OverlayFaded)
        .Operation("TriggerSoupFrame", &Self::TriggerSoupFrame)
        .Operation("TriggerIntermezzoFrame", &Self::TriggerIntermezzoFrame)
        .Operation("TriggerMainFrame", &Self::TriggerMainFrame)
        .Operation("TriggerHarpFrame", &Self::TriggerHarpFrame)
        .Operation("TriggerDessertFrame", &Self::TriggerDessertFrame)
        .Operation("TriggerThanksFrame", &Self::TriggerThanksFrame)
        .Operation("ShowThenHide", &Self::ShowThenHide)
        .Operation("Show", &Self::Show)
        .Operation("Hide", &Self::Hide)
        .Operation("FadeIn", &Self::FadeIn)
        .Operation("FadeOut", &Self::FadeOut)
        .Operation("SetText", &Self::SetText);
}

// PlayCard uses this component without a check, so its absence is reported here.
std::string DinnerFrameFade::FindFault() const {
    return GetComponent<ChangeCameraView2D>() ? "" : "a dinner card needs a ChangeCameraView2D";
}

// If the flag stayed set after a card was cut short, ShowThenHide would refuse every later one.
void DinnerFrameFade::OnDisable() {
    activeRoutine = {};
    frameSequenceActive = false;
}

void DinnerFrameFade::Announce(const LocalisedString& course) {
    ShowThenHide(course.Text(), kHoldSeconds, kDefaultFade, kDefaultFade);
}

void DinnerFrameFade::ShowThenHide(std::string text, float holdSeconds, float fadeInDuration, float fadeOutDuration) {
    if (IsFrameActiveOrVisible()) return;
    // The root may be this very object, and a hidden one runs no routine.
    Root()->SetActive(true);
    frameSequenceActive = true;
    activeRoutine = StartRoutine(
        PlayCard(std::move(text), holdSeconds, ResolveDuration(fadeInDuration), ResolveDuration(fadeOutDuration)));
}

Routine DinnerFrameFade::PlayCard(std::string text, float hold, float in, float out) {
    // With a background, the two groups fade one after the other, so each fade takes twice its
    // duration. A course with both groups and a default of 1 takes 2 seconds in, 6 held and 2 out.
    const float layers = mainGrp ? 2 : 1;
    Show(text, in);
    if (in > 0) co_await Seconds(in * layers);
    OverlayFaded.Raise();
    if (hold > 0) co_await Seconds(hold);

    // The view changes before the fade out starts, while the card still covers the room.
    GetComponent<ChangeCameraView2D>()->TriggerViewChange();
    FadeOut(out);
    if (out > 0) co_await Seconds(out * layers);
    activeRoutine = {};
    frameSequenceActive = false;
}

void DinnerFrameFade::Show(std::string text, float fadeDuration) {
    SetText(std::move(text));
    FadeIn(fadeDuration);
}

void DinnerFrameFade::SetText(std::string text) {
    lbl->SetText(std::move(text));
}

void DinnerFrameFade::FadeIn(float fadeDuration) {
    const float seconds = ResolveDuration(fadeDuration);
    // Fades still running would go on writing the alphas that are set below.
    KillFades();
    Root()->SetActive(true);
    if (seconds <= 0) return SetAlpha(1);

    activeTween = Sequence(this);
    if (mainGrp) {
        // Both groups start from 0, so the contents stay unseen until the background has finished.
        // Without a background, the alpha of the contents is left as it is.
        SetAlpha(0);
        activeTween.Append(Tweens::Fade(mainGrp, 1, seconds));
    }
    activeTween.Append(Tweens::Fade(contentsGrp, 1, seconds));
}

void DinnerFrameFade::FadeOut(float fadeDuration) {
    const float seconds = ResolveDuration(fadeDuration);
    KillFades();
    if (seconds <= 0) {
        SetAlpha(0);
        // No tween runs here to call OnComplete, so the ending is called directly.
        return FadedOut();
    }

    activeTween = Sequence(this);
    activeTween.Append(Tweens::Fade(contentsGrp, 0, seconds));
    if (mainGrp) activeTween.Append(Tweens::Fade(mainGrp, 0, seconds));
    activeTween.OnComplete(this, [this] { FadedOut(); });
}

bool DinnerFrameFade::IsFrameActiveOrVisible() const {
    // The tween is checked as well because Show and Hide can be called without ShowThenHide, which
    // leaves the flag unset.
    if (frameSequenceActive || activeTween.IsActive()) return true;
    if (!Root()->IsActive()) return false;
    return contentsGrp->alpha > kInvisible || (mainGrp && mainGrp->alpha > kInvisible);
}

float DinnerFrameFade::ResolveDuration(float duration) const {
    // Zero is kept and means at once. With a default of 1, -1 gives 1; with a default of -2, it
    // gives 0.
    return duration >= 0 ? duration : std::max(defaultFadeDuration, 0.f);
}

// Besides the card's own sequence, this ends tweens that were started on the two groups from
// elsewhere.
void DinnerFrameFade::KillFades() {
    activeTween.Kill();
    Tweens::Kill(contentsGrp);
    if (mainGrp) Tweens::Kill(mainGrp);
}

void DinnerFrameFade::SetAlpha(float alpha) const {
    contentsGrp->alpha = alpha;
    if (mainGrp) mainGrp->alpha = alpha;
}

void DinnerFrameFade::FadedOut() const {
    if (deactivateRootOnHidden) Root()->SetActive(false);
}

}  // namespace Brackwood
