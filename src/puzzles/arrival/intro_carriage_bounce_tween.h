#pragma once

#include "engine/core/component.h"
#include "engine/platform/key.h"
#include "engine/tween/tween.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class AudioClip;
class IntroManager;
class InventoryVisualiser;
class TalkInteractable;
class TweenAction;

/// The ride up the drive: the cab bounces, the driver talks, the curtains open and the player is asked to get out.
/// Its object has the ride's looping sound, and the disabled button by which one gets out.
class IntroCarriageBounceTween : public Component {
public:
    static void Describe(Type<IntroCarriageBounceTween>& type);

    void StartIntroIfEnabled();
    void StartCarriageSequence();
    void ShowGetOutNowText();
    /// Calls off the request to get out.
    void InterruptText();
    void SkipIntro();
    void StopBouncing();
    bool ShouldSkipCarriageForSavedDayOneView() const;

    GameScene introScene = GameScene::Intro;
    Ref<SceneObject> front;
    Ref<InventoryVisualiser> inventoryVisualiser;
    /// Seconds for one jolt.
    float minDuration = 0.1f;
    float maxDuration = 0.2f;
    float downAmplitude = 0.05f;
    float upAmplitude = 0.03f;
    float frontBaseY = 0;
    /// The passing scenery.
    std::vector<Ref<TweenAction>> backgroundTweens;
    Ref<TalkInteractable> driver;
    /// Not read: the scene's own button skips the ride.
    Key skipKey = Key::Space;
    Ref<IntroManager> introManager;
    bool playOnStart = true;
    Ref<TweenAction> leftCurtainTween;
    Ref<TweenAction> rightCurtainTween;
    Ref<AudioClip> carriageStoppedAudio;

    bool skipTriggered = false;

private:
    static constexpr std::string_view DayOneViewName = "DayOneView";

    void OnStart() override;
    void OnDestroy() override;
    void Bounce();
    void OpenCurtains() const;
    Tween AfterRealSeconds(float seconds, std::function<void()> call);

    bool stopped = false;
    /// How many conversations the driver has finished.
    int talkingIndex = 0;
    Tween currentTween;
    Tween getOutTalkTween;
    Tween introFirstLineTween;
    Tween introCurtainTween;
};

}  // namespace Brackwood
