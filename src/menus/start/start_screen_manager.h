#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/localisation/localised_string.h"
#include "engine/tween/tween.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class GameSettings;
class LocalisedText;
class UIButton;
class UIGroup;

/// The start screen, whose one button continues the saved game or, after a page of information, begins a new one.
class StartScreenManager : public Component {
public:
    static void Describe(Type<StartScreenManager>& type);

    /// Looks at the save again, and relabels the button.
    void RefreshStartButtonState();

    /// Raised as a new game sets out for its first scene; not for a continue.
    static Event<>& NewGameBegun();

    Ref<GameSettings> gameSettings;
    GameScene introScene = GameScene::Intro;

    /// The black layer that the screen starts behind.
    Ref<UIGroup> fadeImgGroup;
    float fadeImgDuration = 0.2f;
    float afterFadeOutDelay = 0.5f;

    Ref<UIGroup> startButtonGroup;
    Ref<UIButton> startButton;
    Ref<LocalisedText> startButtonLocalize;
    LocalisedString startGameText;
    LocalisedString continueText;
    float startButtonFadeInDuration = 0.5f;

    Ref<UIGroup> demoInfoScreenGroup;
    Ref<UIGroup> demoTextGroup;
    Ref<UIButton> demoInfoContinueButton;
    float demoInfoFadeInDuration = 0.45f;
    float demoTextFadeInDelay = 0.2f;
    float demoTextFadeInDuration = 0.25f;

private:
    void OnCreate() override;
    void OnStart() override;

    void ResolveTargetSceneAndButtonLabel();
    void FadeIn();
    void OfferStartButton();
    void OnStartClicked();
    void ShowDemoInfoScreen();
    void OnDemoInfoContinueClicked();
    bool CanLoadTarget() const;
    void LoadTargetScene();

    Sequence currentSequence;
    std::string targetSceneName;
    bool continueFromSave = false;
    bool isLoadingTargetScene = false;
};

}  // namespace Brackwood
