/*
 * Runs the start screen from the opening fade to the loading of a game scene. On start it decides
 * from the save which scene the button leads to, then keeps all input shut until the fade has
 * finished. A press loads a saved scene directly, while a new game first passes through the
 * information page and its own button. Both paths end in LoadTargetScene, which hands over to
 * TitleFrameUIManager. The target name and continueFromSave are set together and have to stay in
 * step, since the label, the path and the load all depend on them.
 */
#include "menus/start/start_screen_manager.h"

#include "engine/core/service.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/input/interaction_manager.h"
#include "menus/game_settings.h"
#include "menus/layers.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

// Held as a service rather than in the component, so listeners can subscribe without having a
// StartScreenManager at hand.
struct Notices {
    Event<> newGameBegun;
};

void SetPressable(const Ref<UIButton>& button, bool pressable) {
    if (button) button->SetInteractable(pressable);
}

}  // namespace

void StartScreenManager::Describe(Type<StartScreenManager>& type) {
    using Self = StartScreenManager;
    type.Field("gameSettings", &Self::gameSettings)
        .Field("introScene", &Self::introScene)
        .Required("fadeImgGroup", &Self::fadeImgGroup)
        .Field("fadeImgDuration", &Self::fadeImgDuration)
        .Field("afterFadeOutDelay", &Self::afterFadeOutDelay)
        .Field("startButtonGroup", &Self::startButtonGroup)
        .Field("startButton", &Self::startButton)
        .Field("startButtonLocalize", &Self::startButtonLocalize)
        .Field("startGameText", &Self::startGameText)
        .Field("continueText", &Self::continueText)
        .Field("startButtonFadeInDuration", &Self::startButtonFadeInDuration)
        .Field("demoInfoScreenGroup", &Self::demoInfoScreenGroup)
        .Field("demoTextGroup", &Self::demoTextGroup)
        .Field("demoInfoContinueButton", &Self::demoInfoContinueButton)
        .Field("demoInfoFadeInDuration", &Self::demoInfoFadeInDuration)
        .Field("demoTextFadeInDelay", &Self::demoTextFadeInDelay)
        .Field("demoTextFadeInDuration", &Self::demoTextFadeInDuration)
        .Operation("RefreshStartButtonState", &Self::RefreshStartButtonState);
}

void StartScreenManager::OnCreate() {
    if (startButton) startButton->onClick.Add(this, &StartScreenManager::OnStartClicked);
    if (demoInfoContinueButton)
        demoInfoContinueButton->onClick.Add(this, &StartScreenManager::OnDemoInfoContinueClicked);
}

void StartScreenManager::OnStart() {
    if (gameSettings) gameSettings->ApplyMobileFocusedGraphicsDefaultOnStartup();
    ResolveTargetSceneAndButtonLabel();

    SetLayer(fadeImgGroup, 1, false);
    // The black layer catches presses during the fade, until OfferStartButton lifts this.
    fadeImgGroup->blocksRaycasts = true;
    for (const Ref<UIGroup>& layer : {startButtonGroup, demoInfoScreenGroup, demoTextGroup}) SetLayer(layer, 0, false);
    SetPressable(startButton, false);
    SetPressable(demoInfoContinueButton, false);
    FadeIn();

    if (InteractionManager::instance)
        InteractionManager::instance->SetInteractionMode(E_InteractionMode::Cutscene, false);
}

Event<>& StartScreenManager::NewGameBegun() {
    return Service<Notices>().newGameBegun;
}

void StartScreenManager::RefreshStartButtonState() {
    ResolveTargetSceneAndButtonLabel();
}

// Picks the target in two checks: the save must name a gameplay scene, and that scene must be
// loadable. A save that fails either is deleted, and the intro scene becomes the target. May run
// again at any time, as it works everything out afresh.
void StartScreenManager::ResolveTargetSceneAndButtonLabel() {
    auto saved = Serializer::TryGetSavedSceneInfo();
    if (saved && !BkwdScenes::IsGameplaySave(saved->sceneName, saved->sceneBuildIndex)) {
        Log::Warning("StartScreenManager: The save names '{}' (index {}), which is no gameplay scene. Deleting it.",
                     saved->sceneName, saved->sceneBuildIndex);
        Serializer::DeleteSingleSlotSave();
        // Cleared so that the loadable check below does not look at the deleted save and delete it
        // a second time.
        saved.reset();
    }
    continueFromSave = saved && Scenes::CanLoad(saved->sceneName);
    if (saved && !continueFromSave) {
        Log::Warning(
            "StartScreenManager: Saved scene '{}' is not loadable. Deleting save and falling back to intro scene.",
            saved->sceneName);
        Serializer::DeleteSingleSlotSave();
    }
    // The saved name is read only when continueFromSave holds, which implies that a save was
    // found.
    targetSceneName = continueFromSave ? saved->sceneName : BkwdScenes::GetSceneName(introScene);

    const std::string& term = (continueFromSave ? continueText : startGameText).term;
    // An empty term leaves the label as it is.
    if (startButtonLocalize && !term.empty()) startButtonLocalize->SetTerm(term);
}

// Runs in real time, so a paused or slowed game clock does not stall it. With the default
// durations the button can be pressed after 0.2 + 0.5 + 0.5 = 1.2 seconds, or after 0.7 if it has
// no group to fade.
void StartScreenManager::FadeIn() {
    currentSequence.Kill();
    currentSequence = Sequence(this);
    currentSequence.Append(Tweens::Fade(fadeImgGroup, 0, fadeImgDuration)).AppendInterval(afterFadeOutDelay);
    if (startButtonGroup) currentSequence.Append(Tweens::Fade(startButtonGroup, 1, startButtonFadeInDuration));
    currentSequence.SetRealTime().OnComplete(this, &StartScreenManager::OfferStartButton);
}

void StartScreenManager::OfferStartButton() {
    SetTakesInput(startButtonGroup, true);
    SetPressable(startButton, true);
    fadeImgGroup->blocksRaycasts = false;
}

void StartScreenManager::OnStartClicked() {
    if (isLoadingTargetScene) return;
    // Shut before anything else happens, so a second press cannot start the information page or
    // the load again.
    SetPressable(startButton, false);
    SetTakesInput(startButtonGroup, false);
    if (!CanLoadTarget()) return;
    if (continueFromSave) return LoadTargetScene();
    ShowDemoInfoScreen();
}

void StartScreenManager::ShowDemoInfoScreen() {
    if (!demoInfoScreenGroup) {
        Log::Warning("StartScreenManager: No demo info screen assigned, continuing directly to intro scene.");
        return LoadTargetScene();
    }
    // The page takes input from the start of its fade, but its button stays off until the whole
    // reveal is over.
    SetLayer(demoInfoScreenGroup, 0, true);
    SetLayer(demoTextGroup, 0, false);
    SetPressable(demoInfoContinueButton, false);

    // With the default durations the continue button comes alive after 0.45 + 0.2 + 0.25 = 0.9
    // seconds, or after 0.45 when there is no text group.
    const Sequence reveal(this);
    reveal.Append(Tweens::Fade(demoInfoScreenGroup, 1, demoInfoFadeInDuration));
    if (demoTextGroup) {
        reveal.AppendInterval(demoTextFadeInDelay)
            .AppendCallback([this] { SetTakesInput(demoTextGroup, true); })
            .Append(Tweens::Fade(demoTextGroup, 1, demoTextFadeInDuration));
    }
    reveal.SetRealTime().OnComplete(this, [this] { SetPressable(demoInfoContinueButton, true); });
}

void StartScreenManager::OnDemoInfoContinueClicked() {
    if (isLoadingTargetScene) return;
    SetPressable(demoInfoContinueButton, false);
    SetTakesInput(demoInfoScreenGroup, false);
    SetTakesInput(demoTextGroup, false);
    LoadTargetScene();
}

// Checked on the press, before the information page is shown, and again in LoadTargetScene,
// because the page leaves time for things to change.
bool StartScreenManager::CanLoadTarget() const {
    if (targetSceneName.empty()) {
        Log::Error("StartScreenManager: No target scene found (save or prologue mapping).");
        return false;
    }
    if (!TitleFrameUIManager::instance) {
        Log::Error("StartScreenManager: Missing TitleFrameUIManager instance.");
        return false;
    }
    return true;
}

void StartScreenManager::LoadTargetScene() {
    if (isLoadingTargetScene || !CanLoadTarget()) return;
    // Set before the event is raised, so a listener that leads back here cannot start a second
    // load.
    isLoadingTargetScene = true;
    // Listeners hear of the new game before the scene change is requested, so they can still
    // prepare for it.
    if (!continueFromSave) NewGameBegun().Raise();
    TitleFrameUIManager::instance->LoadSceneWithFadeOnly(targetSceneName, continueFromSave);
}

}  // namespace Brackwood
