/*
 * Plays the opening ride as a set of timers and a bounce that keeps restarting itself. Starting
 * the sequence begins the sound, the scenery and the bounce, and schedules the driver's first line
 * and the curtains. Finished conversations are counted, and the second one leads to the request to
 * get out. Skipping stops the bounce, kills the pending timers and hands over to the intro
 * manager. A save made at the view named by DayOneViewName goes to the manager's skip without
 * starting the ride.
 */
#include "puzzles/arrival/intro_carriage_bounce_tween.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "flow/intro_manager.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "presentation/tweens/tween_action.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kFirstLine = 0;
constexpr int kCurtainLine = 2;
constexpr int kGetOutLine = 10;
// Counted from 0, so this is the second conversation.
constexpr int kLastConversation = 1;

constexpr float kFirstLineSeconds = 4.5f;
constexpr float kCurtainSeconds = 14;
constexpr float kGetOutSeconds = 3;
constexpr float kAtOnce = 0.01f;

constexpr Vec2 kVignetteOffset{102, 0};
constexpr float kLeastDrop = 0.02f;

}  // namespace

void IntroCarriageBounceTween::Describe(Type<IntroCarriageBounceTween>& type) {
    using Self = IntroCarriageBounceTween;
    type.Field("introScene", &Self::introScene)
        .Field("front", &Self::front)
        .Required("inventoryVisualiser", &Self::inventoryVisualiser)
        .Field("minDuration", &Self::minDuration)
        .Field("maxDuration", &Self::maxDuration)
        .Field("downAmplitude", &Self::downAmplitude)
        .Field("upAmplitude", &Self::upAmplitude)
        .Field("frontBaseY", &Self::frontBaseY)
        .Field("backgroundTweens", &Self::backgroundTweens)
        .Required("driver", &Self::driver)
        .Field("introManager", &Self::introManager)
        .Field("playOnStart", &Self::playOnStart)
        .Required("leftCurtainTween", &Self::leftCurtainTween)
        .Required("rightCurtainTween", &Self::rightCurtainTween)
        .Field("carriageStoppedAudio", &Self::carriageStoppedAudio)
        .Operation("StartIntroIfEnabled", &Self::StartIntroIfEnabled)
        .Operation("StartCarriageSequence", &Self::StartCarriageSequence)
        .Operation("InterruptText", &Self::InterruptText)
        .Operation("SkipIntro", &Self::SkipIntro)
        .Operation("StopBouncing", &Self::StopBouncing);
}

void IntroCarriageBounceTween::OnStart() {
    // The return comes before the driver is subscribed and the ride begun, so a skipped carriage
    // gets no sound, bounce or timed lines.
    if (ShouldSkipCarriageForSavedDayOneView()) {
        skipTriggered = true;
        if (introManager) AfterRealSeconds(0, [this] { introManager->SkipIntro(); });
        return;
    }
    driver->TalkingDone.Add(this, &IntroCarriageBounceTween::ShowGetOutNowText);
    StartIntroIfEnabled();
}

void IntroCarriageBounceTween::OnDestroy() {
    // The tween's completion calls Bounce on this object, so it must not outlive it.
    currentTween.Kill();
}

bool IntroCarriageBounceTween::ShouldSkipCarriageForSavedDayOneView() const {
    const auto saved = Serializer::TryGetSavedSceneInfo();
    if (!saved || saved->sceneName != BkwdScenes::GetSceneName(introScene)) return false;
    const std::string& path = saved->cameraViewPath;
    // Only the last part of the path counts, so "A/B/DayOneView" matches. Without a slash, rfind
    // gives npos, adding 1 wraps it to 0, and the whole path is compared.
    return path.substr(path.rfind('/') + 1) == DayOneViewName;
}

void IntroCarriageBounceTween::StartIntroIfEnabled() {
    if (playOnStart) StartCarriageSequence();
}

void IntroCarriageBounceTween::StartCarriageSequence() {
    GetComponent<AudioSource>()->Play();
    inventoryVisualiser->FadeInventory(0, kAtOnce);
    inventoryVisualiser->MoveVignetteToOffset(kVignetteOffset, kAtOnce);

    for (const auto& scenery : backgroundTweens) scenery->PlayTween();
    // Must be cleared before Bounce, which returns at once while it is set.
    stopped = false;
    Bounce();

    // Both delays count from the same moment, so the curtains open 9.5 seconds after the first
    // line. The tweens are kept so that SkipIntro can kill them.
    introFirstLineTween = AfterRealSeconds(kFirstLineSeconds, [this] { driver->ShowText(kFirstLine); });
    introCurtainTween = AfterRealSeconds(kCurtainSeconds, [this] { OpenCurtains(); });
}

void IntroCarriageBounceTween::Bounce() {
    // This is also how the chain ends, since no new tween means no further completion.
    if (stopped || !front) return;
    const float seconds = Random::Range(minDuration, maxDuration);
    // At or above the base height the cab drops, and below it the cab rises. With the default
    // amplitudes a drop of 0.02 to 0.07 is followed by a rise of 0 to 0.03 over the base. The
    // least drop makes sure that the next call finds the cab below the base and turns it upward.
    const float jolt = front->LocalPosition().y >= frontBaseY ? -(Random::Range(0.f, downAmplitude) + kLeastDrop)
                                                              : Random::Range(0.f, upAmplitude);
    currentTween = Tweens::LocalMoveY(front, frontBaseY + jolt, seconds)
                       .SetEase(Ease::Linear)
                       .OnComplete(this, &IntroCarriageBounceTween::Bounce);
}

void IntroCarriageBounceTween::OpenCurtains() const {
    leftCurtainTween->PlayTween();
    rightCurtainTween->PlayTween();
    driver->ShowText(kCurtainLine);
}

void IntroCarriageBounceTween::ShowGetOutNowText() {
    // The count is compared before it goes up: the first call sees 0 and returns, the second sees
    // 1 and goes on, and later ones return again.
    if (talkingIndex++ != kLastConversation) return;
    // The button and the line share one callback, so an InterruptText within these 3 seconds
    // leaves the button as it was too.
    getOutTalkTween = AfterRealSeconds(kGetOutSeconds, [this] {
        GetComponent<ButtonInteractable>()->SetEnabled(true);
        driver->ShowText(kGetOutLine);
    });
}

void IntroCarriageBounceTween::InterruptText() {
    getOutTalkTween.Kill();
}

void IntroCarriageBounceTween::SkipIntro() {
    skipTriggered = true;
    StopBouncing();
    // The pending lines are called off before the talk is stopped, or one of them could start
    // speaking after the skip.
    for (const Tween& pending : {getOutTalkTween, introFirstLineTween, introCurtainTween}) pending.Kill();
    if (UISpaceText::instance) UISpaceText::instance->StopShowing();
    driver->SetTalking(false);
    if (introManager) introManager->SkipIntro();
}

void IntroCarriageBounceTween::StopBouncing() {
    // The kill ends the current jolt where it stands, and the flag keeps Bounce from starting
    // another.
    stopped = true;
    currentTween.Kill();
    const auto wheels = GetComponent<AudioSource>();
    wheels->Stop();
    wheels->loop = false;
    if (carriageStoppedAudio) wheels->PlayOneShot(carriageStoppedAudio);
}

// The returned tween is the only handle for calling the delayed step off, so callers that may need
// to do so have to keep it.
Tween IntroCarriageBounceTween::AfterRealSeconds(float seconds, std::function<void()> call) {
    return Tweens::DelayedCall(this, seconds, std::move(call)).SetRealTime();
}

}  // namespace Brackwood
