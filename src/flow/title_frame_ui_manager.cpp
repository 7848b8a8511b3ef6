// The overlay itself. Its scene loads are in title_frame_loads.cpp, and its cards in title_frame_cards.cpp.
#include "flow/title_frame_ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr float kIconAlpha = 0.5f;
constexpr float kIconFadeSeconds = 0.2f;
// Time for one full turn of the icon.
constexpr float kIconTurnSeconds = 1;

}  // namespace

// Entries marked Required, such as mainGrp, are used in this file without a null test, while the
// optional loadingIcon is tested before use.
void TitleFrameUIManager::Describe(Type<TitleFrameUIManager>& type) {
    using Self = TitleFrameUIManager;
    type.Required("titleFrameUI", &Self::titleFrameUI)
        .Required("mainGrp", &Self::mainGrp)
        .Required("contentsGrp", &Self::contentsGrp)
        .Required("titleText", &Self::titleText)
        .Field("loadingIcon", &Self::loadingIcon)
        .Field("duration", &Self::duration)
        .Field("extraSkipLockSeconds", &Self::extraSkipLockSeconds)
        .Field("targetCameraView", &Self::targetCameraView)
        .Required("dayIndexTxt", &Self::dayIndexTxt)
        .Required("dayIndexGrp", &Self::dayIndexGrp)
        .Required("dayTransitionView", &Self::dayTransitionView)
        .Required("dayPhaseLbl", &Self::dayPhaseLbl)
        .Required("dayPhaseSpriteRenderer", &Self::dayPhaseSpriteRenderer)
        .Required("dayPhaseColors", &Self::dayPhaseColors)
        .Field("dayPhaseTweenActions", &Self::dayPhaseTweenActions)
        .Field("dayPhaseScenery", &Self::dayPhaseScenery)
        .Field("dayPhaseEmblems", &Self::dayPhaseEmblems)
        .Field("dayPhaseMorningLocalized", &Self::dayPhaseMorningLocalized)
        .Field("dayPhaseAfternoonLocalized", &Self::dayPhaseAfternoonLocalized)
        .Field("dayPhaseEveningLocalized", &Self::dayPhaseEveningLocalized)
        .Field("dayPhaseNightLocalized", &Self::dayPhaseNightLocalized)
        .Field("dayOneLocalized", &Self::dayOneLocalized)
        .Field("dayTwoLocalized", &Self::dayTwoLocalized)
        .Field("dayThreeLocalized", &Self::dayThreeLocalized)
        .Operation("LoadSceneWithFadeOnly", &Self::LoadSceneWithFadeOnly)
        .Operation("FadeToBlack", &Self::FadeToBlack)
        .Operation("FadeFromBlack", &Self::FadeFromBlack)
        .Operation("ArmSkipAfterDelay", &Self::ArmSkipAfterDelay);
}

void TitleFrameUIManager::OnCreate() {
    // The first manager stays. One that comes with a later scene removes its own object and leaves
    // the instance alone.
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    World::KeepAcrossLoads(Owner());
}

void TitleFrameUIManager::OnEnable() {
    Scenes::Loaded().Add(this, &TitleFrameUIManager::OnSceneLoaded);
}

void TitleFrameUIManager::OnDisable() {
    Scenes::Loaded().Remove(this, &TitleFrameUIManager::OnSceneLoaded);
    // A fade-out cut short by disabling might never reach HideOverlay, so the input block is
    // lifted here as well.
    SetTitleTransitionBlock(false);
}

void TitleFrameUIManager::ShowOverlay() {
    // An overlay that is still closing would otherwise hide this one when it is done.
    closingSequence.Kill();
    titleFrameUI->SetActive(true);
    SetOverlayRaycastState(true);
}

void TitleFrameUIManager::DisableTitleFrame() {
    // Stopped before closing, so that a fade or card still in progress cannot go on changing the
    // overlay while it fades out.
    StopTitleRoutine();
    CloseOverlay();
}

// Awaited from inside FadeOnlyRoutine, so it goes straight to CloseOverlay: DisableTitleFrame
// would stop the very routine that is waiting here.
Routine TitleFrameUIManager::DisableTitleFrameAndWaitForFadeOut() {
    titleFrameUI->SetActive(true);
    CloseOverlay();
    co_await closingSequence.Finished();
}

// Starts the fade-out and returns at once; closingSequence tells when it is done.
void TitleFrameUIManager::CloseOverlay() {
    if (InputProcessor::instance)
        InputProcessor::instance->onProcessClick.Remove(this, &TitleFrameUIManager::OnSkipInput);
    isTitleFrameActive = false;
    skipRequested = false;
    // An overlay closed before its routine reached black still holds its load. Left held, the load
    // would never finish, and later scene requests would be refused as pending.
    ActivatePendingSceneLoad();
    HideLoadingIcon();

    // The view behind a phase card has no way out, so without a target the camera goes back to where it was.
    const auto viewToReturnTo = std::exchange(viewBeforeCard, {});
    // An explicit target wins over the view from before the card. With neither, the camera stays
    // where it is.
    const auto view = targetCameraView ? targetCameraView : viewToReturnTo;
    if (view && CameraManager2D::instance)
        CameraManager2D::instance->SetCameraNode(view, E_ViewDirection::Forward, true);

    closingSequence.Kill();
    closingSequence = Sequence(this);
    // The contents go first and the black after them, one second each, so the overlay is hidden
    // about two seconds after the close began.
    closingSequence.Append(Tweens::Fade(contentsGrp, 0, kFadeSeconds))
        .Append(Tweens::Fade(mainGrp, 0, kFadeSeconds))
        .AppendCallback([this] { HideOverlay(); });
}

// The last step of a close. The transition block is lifted only here, so input set aside for a
// scene change stays blocked through the whole fade-out.
void TitleFrameUIManager::HideOverlay() {
    titleFrameUI->SetActive(false);
    SetOverlayRaycastState(false);
    SetTitleTransitionBlock(false);
}

// Clears what a title routine may leave half done, since a stopped routine does not reach its own
// last lines. EndContinue also resets the continue flags, so a caller starting a continue sets
// them after this call.
void TitleFrameUIManager::StopTitleRoutine() {
    std::exchange(activeTitleRoutine, {}).Stop();
    daySequence.Kill();
    dayIndexGrp->alpha = 0;
    EndContinue();
}

RoutineHandle TitleFrameUIManager::FadeToBlack(float fadeDuration) {
    StopTitleRoutine();
    // The handle is kept as well as returned: the caller can wait on it, and a later fade can stop
    // it.
    return activeTitleRoutine = StartRoutine(FadeToBlackRoutine(fadeDuration));
}

RoutineHandle TitleFrameUIManager::FadeFromBlack(float fadeDuration) {
    StopTitleRoutine();
    return activeTitleRoutine = StartRoutine(FadeFromBlackRoutine(fadeDuration));
}

// Ends with the overlay up and still marked active. It stays black until FadeFromBlack or a close
// takes it away.
Routine TitleFrameUIManager::FadeToBlackRoutine(float fadeDuration) {
    isTitleFrameActive = true;
    skipRequested = false;
    ShowOverlay();
    mainGrp->alpha = 0;
    co_await Tweens::Fade(mainGrp, 1, fadeDuration).Finished();
    // Cleared only once the black is opaque.
    contentsGrp->alpha = 0;
}

// Starts from the current alpha of the black layer, so it also works from a fade to black that was
// stopped halfway.
Routine TitleFrameUIManager::FadeFromBlackRoutine(float fadeDuration) {
    co_await Tweens::Fade(mainGrp, 0, fadeDuration).Finished();
    HideOverlay();
    isTitleFrameActive = false;
    skipRequested = false;
}

void TitleFrameUIManager::SetOverlayRaycastState(bool isVisible) {
    mainGrp->blocksRaycasts = isVisible;
    // False even while visible: the overlay catches pointer input but offers nothing to press.
    mainGrp->interactable = false;
}

void TitleFrameUIManager::SetTitleTransitionBlock(bool active) {
    // Remembered even when there is no InteractionManager, so that OnSceneLoaded can pass the
    // block on to the one in the new scene.
    blockingInput = active;
    if (InteractionManager::instance)
        InteractionManager::instance->SetUIBlockReason(E_UIBlockReason::TitleTransition, active);
}

void TitleFrameUIManager::ShowLoadingIcon() {
    if (!loadingIcon) return;
    loadingIcon->Owner()->SetActive(true);
    loadingIconRotateTween.Kill();
    // A fade-out still running from HideLoadingIcon would switch the icon off when it completes,
    // so it is ended before the new fade starts.
    loadingIconFadeTween.Kill();
    loadingIcon->color.a = 0;
    // Each loop adds one whole turn at constant speed, so the end of a loop runs into the next
    // without a visible stop.
    loadingIconRotateTween =
        Tweens::LocalRotate(loadingIcon->Owner(), {0, 0, -360}, kIconTurnSeconds, RotateMode::WholeTurns)
            .SetRelative()
            .SetLoops(kEndless)
            .SetEase(Ease::Linear);
    loadingIconFadeTween = Tweens::Fade(loadingIcon, kIconAlpha, kIconFadeSeconds);
}

void TitleFrameUIManager::HideLoadingIcon() {
    if (!loadingIcon) return;
    loadingIconRotateTween.Kill();
    loadingIconFadeTween.Kill();
    // The object is switched off only when the fade completes; doing it now would make the icon
    // vanish at once.
    loadingIconFadeTween = Tweens::Fade(loadingIcon, 0, kIconFadeSeconds).OnComplete(this, [this] {
        loadingIcon->Owner()->SetActive(false);
    });
}

void TitleFrameUIManager::PlayPendingFadeInSound() {
    const auto source = GetComponent<AudioSource>();
    // Taking the clip out as it is played keeps it from sounding again on the next overlay.
    // Without an AudioSource the clip stays pending.
    if (source && pendingTitleFrameFadeInSound) source->PlayOneShot(std::exchange(pendingTitleFrameFadeInSound, {}));
}

}  // namespace Brackwood
