// The cards of TitleFrameUIManager: the day, the phase and the title, and skipping them.
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr float kDayHoldSeconds = 2;
constexpr float kPhaseSeconds = 15;

// Does nothing in a scene without an InteractionManager.
void ForceMode(E_InteractionMode mode) {
    if (InteractionManager::instance) InteractionManager::instance->SetInteractionMode(mode, true);
}

// Slot n belongs to the phase with number n, whereas ShowPhase reads dayPhaseColors at n - 1. A
// phase beyond the end of the list hides every entry, and empty slots are skipped.
void ShowOnly(const std::vector<Ref<SceneObject>>& byPhase, TitleFrameUIManager::DayPhase phase) {
    for (size_t index = 0; index < byPhase.size(); ++index) {
        if (byPhase[index]) byPhase[index]->SetActive(index == static_cast<size_t>(phase));
    }
}

}  // namespace

void TitleFrameUIManager::DisplayTitleFrame(const LocalisedString& title, DayPhase dayPhase, int dayIndex) {
    StartCard(title, {dayPhase, dayIndex});
}

void TitleFrameUIManager::DisplayTitleFrameDemo(const LocalisedString& title, DayPhase dayPhase, int dayIndex,
                                                Ref<AudioClip> fadeInSound) {
    // Stored before the card starts, because the routine plays it from this member once the title
    // is up.
    pendingTitleFrameFadeInSound = fadeInSound;
    StartCard(title, {dayPhase, dayIndex, true});
}

void TitleFrameUIManager::SetTitle(const LocalisedString& title) {
    titleText->SetText(title.Text());
}

LocalisedString TitleFrameUIManager::GetLocalizedDayIndex(int dayIndex) const {
    switch (dayIndex) {
        case 0: return dayOneLocalized;
        case 1: return dayTwoLocalized;
        case 2: return dayThreeLocalized;
        // Days count from 0, so an index of 3 with no text of its own is shown as "4".
        default: return {std::to_string(dayIndex + 1)};
    }
}

LocalisedString TitleFrameUIManager::GetLocalizedDayPhase(int dayPhaseInt) const {
    switch (static_cast<DayPhase>(dayPhaseInt)) {
        case DayPhase::Morning: return dayPhaseMorningLocalized;
        case DayPhase::Afternoon: return dayPhaseAfternoonLocalized;
        case DayPhase::Evening: return dayPhaseEveningLocalized;
        case DayPhase::Night: return dayPhaseNightLocalized;
        default: return {};
    }
}

// The title, scenery and emblems are set before the routine starts, so they are in place when the
// overlay appears.
void TitleFrameUIManager::StartCard(const LocalisedString& title, Card card) {
    SetTitle(title);
    ShowOnly(dayPhaseScenery, card.phase);
    ShowOnly(dayPhaseEmblems, card.phase);
    activeTitleRoutine = StartRoutine(CardRoutine(card));
}

// Plays the day, the phase and the title in that order, leaving out a missing day or phase. A
// scripted card holds the Cutscene mode from start to end.
Routine TitleFrameUIManager::CardRoutine(Card card) {
    if (card.scripted) ForceMode(E_InteractionMode::Cutscene);
    if (const auto input = InputProcessor::instance) {
        // Removing the handler first keeps a second card from adding it twice, which would call it
        // twice for each click.
        input->onProcessClick.Remove(this, &TitleFrameUIManager::OnSkipInput);
        input->onProcessClick.Add(this, &TitleFrameUIManager::OnSkipInput);
    }
    isTitleFrameActive = true;
    ArmSkipAfterDelay(0);
    if (!card.scripted) Log::Info("Displaying day title frame {}", static_cast<int>(card.phase));

    ShowOverlay();
    // All three start unseen, whatever an earlier or skipped card left behind.
    mainGrp->alpha = contentsGrp->alpha = dayIndexGrp->alpha = 0;
    if (card.dayIndex != kNoDay) co_await ShowDay(card.dayIndex);
    if (card.phase != DayPhase::None) co_await ShowPhase(card.phase);
    co_await ShowTitle(card.scripted);

    DisableTitleFrame();
    if (card.scripted) ForceMode(E_InteractionMode::Interacting);
}

Routine TitleFrameUIManager::ShowDay(int dayIndex) {
    dayIndexTxt->SetText(GetLocalizedDayIndex(dayIndex).Text());
    // The camera moves to the transition view after the day's hold, while mainGrp still covers the
    // scene.
    daySequence = Sequence(this);
    daySequence.Append(Tweens::Fade(mainGrp, 1, kFadeSeconds))
        .Append(Tweens::Fade(dayIndexGrp, 1, kFadeSeconds))
        .AppendInterval(kDayHoldSeconds)
        .AppendCallback([this] { LookAtDayTransitionView(); })
        .Append(Tweens::Fade(dayIndexGrp, 0, kFadeSeconds))
        .Append(Tweens::Fade(mainGrp, 0, kFadeSeconds));
    // The next part begins while the black is still lifting.
    co_await Seconds(daySequence.Duration() - kFadeSeconds);
}

Routine TitleFrameUIManager::ShowPhase(DayPhase phase) {
    const int number = static_cast<int>(phase);
    // The phase must not be None here, which CardRoutine sees to. A number outside the list makes
    // at() throw.
    dayPhaseSpriteRenderer->color = dayPhaseColors.at(number - 1);
    dayPhaseLbl->SetText(GetLocalizedDayPhase(number).Text());
    // Needed for a card without a day. After ShowDay the camera is already there, and the call
    // changes nothing.
    LookAtDayTransitionView();
    for (const auto& action : dayPhaseTweenActions) action->PlayTween();
    co_await Seconds(kPhaseSeconds);
}

// Has three ways to appear. Over a pending load the title fades in while the hold is already
// running, a scripted card waits for the fade before the hold, and a plain card is there at once.
Routine TitleFrameUIManager::ShowTitle(bool scripted) {
    // After a day without a phase, the black must stay.
    daySequence.Kill();
    // Read once, so that the end of the routine follows the same branch as its start, even if the
    // load's state changes during the hold.
    const bool overLoad = HasPendingSceneLoad();
    if (overLoad) {
        FadeInTitle(scripted).OnComplete(this, [this] {
            // The card may have been closed before the fade ends, and the icon must not appear
            // then.
            if (isTitleFrameActive) ShowLoadingIcon();
            PlayPendingFadeInSound();
        });
    } else if (scripted) {
        co_await FadeInTitle(scripted).Finished();
        PlayPendingFadeInSound();
    } else {
        mainGrp->alpha = contentsGrp->alpha = 1;
        PlayPendingFadeInSound();
    }

    // Counted frame by frame rather than in one wait, so that skipRequested can end the hold
    // early.
    for (float held = 0; held < duration && !skipRequested; held += Time::Delta()) co_await NextFrame();
    if (!overLoad) co_return;
    ActivatePendingSceneLoad();
    // The card stays up until the load is done, and CardRoutine takes it down afterwards.
    co_await WaitForPendingLoad();
}

Sequence TitleFrameUIManager::FadeInTitle(bool scripted) {
    Sequence fade(this);
    fade.Append(Tweens::Fade(mainGrp, 1, kFadeSeconds)).Append(Tweens::Fade(contentsGrp, 1, kFadeSeconds));
    // The camera jumps to its target at the end, when the card is at full alpha.
    if (scripted) fade.AppendCallback([this] { ApplyPendingTargetCameraViewPathToCamera(); });
    return fade;
}

void TitleFrameUIManager::LookAtDayTransitionView() {
    const auto camera = CameraManager2D::instance;
    // Returning early when the camera is already there keeps viewBeforeCard from being overwritten
    // with the transition view itself.
    if (!camera || camera->currentView == dayTransitionView) return;
    viewBeforeCard = camera->currentView;
    camera->SetCameraNode(dayTransitionView, E_ViewDirection::Forward, true);
}

// Checks each frame where the camera is: canvases are hidden while it shows the transition view
// and restored as soon as it shows another, whoever moved it.
void TitleFrameUIManager::OnLateUpdate() {
    const auto& camera = CameraManager2D::instance;
    if (!camera || camera->currentView != dayTransitionView) {
        // Emptying the list as it is read makes the restoring happen once. A canvas may have been
        // destroyed meanwhile, hence the check.
        for (const auto& canvas : std::exchange(hiddenCanvases, {})) {
            if (canvas) canvas->SetEnabled(true);
        }
        return;
    }
    if (!hiddenCanvases.empty()) return;
    for (const auto& canvas : World::FindAll<UICanvas>()) {
        // A canvas that was already off is not recorded, so restoring can't switch it on. Those
        // kept across loads are spared.
        if (!canvas->IsEnabled() || !canvas->takesPointer || World::IsKeptAcrossLoads(canvas->Owner())) continue;
        canvas->SetEnabled(false);
        hiddenCanvases.push_back(canvas);
    }
}

void TitleFrameUIManager::ApplyPendingTargetCameraViewPathToCamera() {
    // With no target to resolve, camera and mode stay as they are. Otherwise this call comes
    // first, before targetCameraView is used.
    if (!ResolvePendingTargetCameraPath()) return;
    ForceMode(E_InteractionMode::Interacting);
    if (CameraManager2D::instance)
        CameraManager2D::instance->SetCameraNode(targetCameraView, E_ViewDirection::Forward, true);
}

void TitleFrameUIManager::ArmSkipAfterDelay(float /*baseDelaySeconds*/) {
    // The argument plays no part. With an extraSkipLockSeconds of 2, a card armed at 10 takes
    // clicks from 12; a negative value counts as 0.
    skipAllowedAtTime = Time::RealNow() + std::max(0.f, extraSkipLockSeconds);
}

void TitleFrameUIManager::OnSkipInput() {
    if (isTitleFrameActive && !continuing && Time::RealNow() >= skipAllowedAtTime) RequestSkip();
}

void TitleFrameUIManager::RequestSkip() {
    // A second request stops here, so the load is activated and the closing routine started once.
    if (std::exchange(skipRequested, true)) return;
    if (!HasPendingSceneLoad()) {
        ForceMode(E_InteractionMode::Interacting);
        return DisableTitleFrame();
    }
    ActivatePendingSceneLoad();
    // The old routine is stopped so that it can't go on fading or close the card while the new one
    // waits for the load.
    StopTitleRoutine();
    activeTitleRoutine = StartRoutine(WaitForPendingLoadThenDisable());
}

Routine TitleFrameUIManager::WaitForPendingLoadThenDisable() {
    ShowOverlay();
    // A skip may come in the middle of a fade, so the card is put at full alpha at once to cover
    // the change of scene.
    mainGrp->alpha = contentsGrp->alpha = 1;
    co_await WaitForPendingLoad();
    DisableTitleFrame();
}

}  // namespace Brackwood
