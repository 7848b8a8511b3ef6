/*
 * Runs the speech bubble as one routine: ShowText fills the label and starts Reveal, which opens
 * the box, tints the text in, waits, fades the group and reports the end. The handle textShowing
 * marks the bubble as busy, and a new text is refused while it runs. StopShowing cuts the routine
 * short, as does a view change unless ViewOverride is set.
 */
#include "interaction/talk/ui_space_text.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/camera/camera_manager_2d.h"

namespace Brackwood {
namespace {

constexpr Vec2 kPadding{30, 13};
constexpr float kOpenSeconds = 0.5f;
constexpr float kTextDelaySeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
// Longer than kFadeSeconds, 0.4 s against 0.3 s, so the fade has ended and its ResetView has run
// before the bubble takes a new text.
constexpr float kBusyAfterSeconds = 0.4f;

}  // namespace

void UISpaceText::Describe(Type<UISpaceText>& type) {
    using Self = UISpaceText;
    // The Required parts are used below without a null check, while talkLocalize is tested first.
    // The cast picks the hint overload of ShowText.
    type.Required("talkText", &Self::talkText)
        .Field("talkLocalize", &Self::talkLocalize)
        .Required("background", &Self::background)
        .Required("directionImage", &Self::directionImage)
        .Field("directionImageDefault", &Self::directionImageDefault)
        .Field("directionImageLeft", &Self::directionImageLeft)
        .Field("directionImageRight", &Self::directionImageRight)
        .Required("totalGroup", &Self::totalGroup)
        .Field("ViewOverride", &Self::ViewOverride)
        .Bindable("ShowingTextCompleted", &Self::ShowingTextCompleted)
        .Operation("ShowText", static_cast<void (Self::*)(const LocalisedString&, float, bool)>(&Self::ShowText))
        .Operation("StopShowing", &Self::StopShowing)
        .Operation("ResetView", &Self::ResetView);
}

void UISpaceText::OnCreate() {
    instance = this;
    ResetView();
}

void UISpaceText::OnStart() {
    if (CameraManager2D::instance) CameraManager2D::instance->onViewChanged.Add(this, &UISpaceText::CheckView);
    // The language can be changed while a text shows.
    if (talkLocalize) talkLocalize->Localised.Add(this, &UISpaceText::FitBox);
}

void UISpaceText::CheckView() {
    if (!ViewOverride) StopShowing();
}

bool UISpaceText::ShowText(const TalkStruct& instruction, bool /*overrideActive*/) {
    if (IsShowing()) return false;
    // An instruction without text keeps the words already in the label, and its duration is then
    // reckoned from those.
    if (!instruction.TalkLocalizedLingo.Text().empty()) SetText(instruction.TalkLocalizedLingo);
    Point(instruction.TalkDirection);
    textShowing = StartRoutine(Reveal(instruction.SecondsFor(talkText->Text())));
    return true;
}

void UISpaceText::ShowText(const LocalisedString& text, float duration, bool /*fasterText*/) {
    if (IsShowing() || text.term.empty()) return;
    SetText(text);
    textShowing = StartRoutine(Reveal(duration));
}

void UISpaceText::StopShowing() {
    if (!IsShowing()) return;
    std::exchange(textShowing, {}).Stop();
    ViewOverride = false;
    // The stopped routine no longer reaches its own fade, so the group is faded from here.
    FadeOut();
    ShowingTextCompleted.Clear();
}

// Puts the parts into the closed look from which Reveal opens them. Their tweens are killed first,
// or they would go on changing these values. The alpha of totalGroup is left to Reveal.
void UISpaceText::ResetView() {
    for (const Ref<Object>& part :
         {Ref<Object>(talkText), Ref<Object>(background->Owner()), Ref<Object>(directionImage->Owner())})
        Tweens::Kill(part);
    talkText->color = kWhite.WithAlpha(0);
    background->Owner()->SetLocalScale({0, 1, 1});
    directionImage->Owner()->SetLocalScale({1, 0, 1});
}

void UISpaceText::SetText(const LocalisedString& text) const {
    if (talkLocalize) return talkLocalize->SetTerm(text.term);
    talkText->SetText(text.Text());
}

void UISpaceText::FitBox() const {
    background->SetSize(talkText->RenderedSize() + kPadding);
}

void UISpaceText::Point(E_TalkDirection direction) const {
    directionImage->color = direction == E_TalkDirection::none ? kClear : kBlack;
    switch (direction) {
        case E_TalkDirection::none: directionImage->sprite = {}; break;
        case E_TalkDirection::left: directionImage->sprite = directionImageLeft; break;
        case E_TalkDirection::down: directionImage->sprite = directionImageDefault; break;
        case E_TalkDirection::right: directionImage->sprite = directionImageRight; break;
    }
}

Routine UISpaceText::Reveal(float duration) {
    // The fade of a text that has just been stopped would hide this one.
    Tweens::Kill(totalGroup);
    totalGroup->alpha = 1;
    ResetView();
    // Without talkLocalize no Localised event calls this, so the box is measured here as well.
    FitBox();
    Tweens::ScaleX(background->Owner(), 1, kOpenSeconds).SetEase(Ease::OutBack);
    Tweens::ScaleY(directionImage->Owner(), 1, kFadeSeconds);
    co_await Seconds(kTextDelaySeconds);

    Tweens::Tint(talkText, kWhite, kFadeSeconds);
    // Counted from the start of the tint, so a duration of 2 s keeps the bubble busy for about 0.2
    // + 2 + 0.4 = 2.6 s.
    for (float timer = 0; timer < duration; timer += Time::Delta()) co_await NextFrame();

    FadeOut();
    co_await Seconds(kBusyAfterSeconds);
    // Freed a frame before the event is raised, so a listener can start the next text without
    // being refused.
    textShowing = {};
    ViewOverride = false;
    co_await NextFrame();

    totalGroup->alpha = 1;
    ShowingTextCompleted.Raise();
}

void UISpaceText::FadeOut() {
    Tweens::Kill(totalGroup);
    Tweens::Fade(totalGroup, 0, kFadeSeconds).OnComplete(this, &UISpaceText::ResetView);
}

}  // namespace Brackwood
