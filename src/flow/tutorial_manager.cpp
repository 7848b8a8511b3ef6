/*
 * Shows looping hints for turning the view, using the inventory and dragging a window, and removes
 * them once the player acts. After a short delay the turn hint and the right arrow start together;
 * later hints follow from camera views and the first item picked up. Ring pulses and finger drags
 * have separate handles, so one of each can run at once, but they share a single lifetime timer.
 * Starting a hint first stops the earlier one of its kind. Selecting an inventory item while its
 * hint is showing also sets the completion state on an item definition.
 */
#include "flow/tutorial_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/interactable_base.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/talk/ui_space_text.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

// StopAfter sets no timer for a negative duration, so such a hint runs until something stops it.
constexpr float kUntilStopped = -1;
constexpr float kStartDelaySeconds = 1;
constexpr float kTurnPassSeconds = 1.2f;
constexpr float kWindowPassSeconds = 1;
constexpr float kWindowTextDelaySeconds = 0.4f;
// Distance the camera must cover between two frames to count as moved by the player.
constexpr float kCameraMoved = 0.01f;

// Lower limits that keep a zero or negative pass time from producing tweens without length.
constexpr float kShortestPassSeconds = 0.1f;
constexpr float kShortestFadeSeconds = 0.05f;
constexpr float kTouchRingScale = 0.9f;
constexpr float kTouchRingAlpha = 0.3f;
// Shares of one pass.
constexpr float kTouchRingShare = 0.3f;
// The finger fades over the last fifth of a pass.
constexpr float kFingerFadeShare = 0.2f;

// Sets scale and alpha along with visibility, because an earlier tween may have left the image
// grown or transparent.
void Show(UIImage& image, float scale, float alpha) {
    image.Owner()->SetActive(true);
    image.Owner()->SetLocalScale(Vec3(scale));
    image.color.a = alpha;
}

void Hide(std::initializer_list<Ref<UIImage>> images) {
    for (const Ref<UIImage>& image : images) {
        // Images that are not assigned are skipped.
        if (!image) continue;
        image->Owner()->SetActive(false);
        image->color.a = 0;
    }
}

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("rightArrowPulseA", &Self::rightArrowPulseA)
        .Field("rightArrowPulseB", &Self::rightArrowPulseB)
        .Field("inventoryPulseA", &Self::inventoryPulseA)
        .Field("inventoryPulseB", &Self::inventoryPulseB)
        .Field("horizontalStartPulse", &Self::horizontalStartPulse)
        .Field("horizontalMover", &Self::horizontalMover)
        .Field("horizontalEndScreenPos", &Self::horizontalEndScreenPos)
        .Field("verticalStartPulse", &Self::verticalStartPulse)
        .Field("verticalMover", &Self::verticalMover)
        .Field("verticalEndScreenPos", &Self::verticalEndScreenPos)
        .Field("pulseOneShotSeconds", &Self::pulseOneShotSeconds)
        .Field("pulseStartScale", &Self::pulseStartScale)
        .Field("pulseEndScale", &Self::pulseEndScale)
        .Field("rightArrowText", &Self::rightArrowText)
        .Field("inventoryPulseText", &Self::inventoryPulseText)
        .Field("verticalDragText", &Self::verticalDragText)
        .Field("defaultTextDuration", &Self::defaultTextDuration)
        .Field("cameraWindowViews", &Self::cameraWindowViews)
        .Field("cameraTriggerOnlyOnce", &Self::cameraTriggerOnlyOnce)
        .Field("leftWindowDragInteractable", &Self::leftWindowDragInteractable)
        .Field("rightWindowDragInteractable", &Self::rightWindowDragInteractable)
        .Field("tutorialCompleteItemDefinition", &Self::tutorialCompleteItemDefinition)
        .Field("tutorialCompleteStateIndex", &Self::tutorialCompleteStateIndex)
        .Field("tutorialScene", &Self::tutorialScene)
        .Operation("StartTutorial", &Self::StartTutorial)
        .Operation("ShowHorizontalDrag", &Self::ShowHorizontalDrag)
        .Operation("ShowRightArrowPulse", &Self::ShowRightArrowPulse)
        .Operation("ShowInventoryPulse", &Self::ShowInventoryPulse)
        .Operation("ShowVerticalDrag", &Self::ShowVerticalDrag)
        .Operation("StopCurrentTutorial", &Self::StopCurrentTutorial)
        .Operation("StopInventoryPulseTutorial", &Self::StopInventoryPulseTutorial)
        .Operation("OnInventoryItemPickedUp", &Self::OnInventoryItemPickedUp)
        .Operation("HideAllVisuals", &Self::HideAllVisuals);
}

// An empty result means no fault. An empty list is allowed and merely turns the window hint off,
// but a list of one is not, as HandleCameraViewChanged reads the first two entries together.
std::string TutorialManager::FindFault() const {
    return cameraWindowViews.size() == 1 ? "cameraWindowViews needs both windows" : "";
}

bool TutorialManager::IsConfiguredSceneActive() const {
    const std::string name = BkwdScenes::GetSceneName(tutorialScene);
    // A scene without a mapped name counts as not active, so an empty name cannot match by
    // accident.
    return !name.empty() && name == Scenes::Active().name;
}

void TutorialManager::OnStart() {
    // In other scenes the parent object is switched off before any handler is added or hint
    // started.
    if (!IsConfiguredSceneActive()) return Owner()->Parent()->SetActive(false);
    HideAllVisuals();
    if (const auto camera = CameraManager2D::instance) {
        camera->onViewChanged.Add(this, &Self::HandleCameraViewChanged);
        previousCameraPosition = camera->Owner()->Parent()->Position();
    }
    if (InventorySystem::instance)
        InventorySystem::instance->OnInteractableAdded.Add(this, &Self::HandleInventoryAdded);
    if (SelectionManager::instance) {
        SelectionManager::instance->OnInventoryItemSelected.Add(this, &Self::HandleInventoryItemSelected);
    }
    for (const auto& window : {leftWindowDragInteractable, rightWindowDragInteractable}) {
        // Either window may be left unassigned.
        if (window) window->StartedInteraction.Add(this, &Self::HandleWindowDragStarted);
    }
    StartRoutine(StartAfterAMoment());
}

void TutorialManager::OnDisable() {
    if (CameraManager2D::instance) CameraManager2D::instance->onViewChanged.RemoveAll(this);
    if (InventorySystem::instance) InventorySystem::instance->OnInteractableAdded.RemoveAll(this);
    if (SelectionManager::instance) SelectionManager::instance->OnInventoryItemSelected.RemoveAll(this);
}

void TutorialManager::OnUpdate() {
    if (!CameraManager2D::instance || !isHorizontalDragActive) return;
    const Vec3 position = CameraManager2D::instance->Owner()->Position();
    if (glm::distance(position, previousCameraPosition) > kCameraMoved) StopCurrentTutorial();
    previousCameraPosition = position;
}

Routine TutorialManager::StartAfterAMoment() {
    co_await Seconds(kStartDelaySeconds);
    StartTutorial();
}

// The two hints can run side by side because one uses the drag sequence and the other the pulse
// tweens.
void TutorialManager::StartTutorial() {
    ShowHorizontalDrag(kUntilStopped, kTurnPassSeconds);
    ShowRightArrowPulse(kUntilStopped);
}

void TutorialManager::ShowHorizontalDrag(float durationSeconds, float iterationSeconds) {
    // Lets OnUpdate start checking the camera for movement.
    isHorizontalDragActive = true;
    StartDragHint(horizontalStartPulse, horizontalMover, horizontalEndScreenPos, durationSeconds, iterationSeconds);
}

void TutorialManager::ShowRightArrowPulse(float durationSeconds) {
    Say(rightArrowText);
    StartPulses(rightArrowPulseA, rightArrowPulseB, durationSeconds);
}

void TutorialManager::ShowInventoryPulse(float durationSeconds) {
    // Marks that a selected item now answers this hint; without it HandleInventoryItemSelected
    // ignores the selection.
    isInventoryPulseActive = true;
    Say(inventoryPulseText);
    StartPulses(inventoryPulseA, inventoryPulseB, durationSeconds);
}

void TutorialManager::ShowVerticalDrag(float durationSeconds, float iterationSeconds) {
    if (UISpaceText::instance) {
        UISpaceText::instance->StopShowing();
        // The old line is cleared at once and the new one follows after a short gap. Say looks the
        // text instance up again when the delay is over.
        Tweens::DelayedCall(this, kWindowTextDelaySeconds, [this] { Say(verticalDragText); });
    }
    StartDragHint(verticalStartPulse, verticalMover, verticalEndScreenPos, durationSeconds, iterationSeconds);
}

void TutorialManager::StopCurrentTutorial() {
    isHorizontalDragActive = false;
    isInventoryPulseActive = false;
    StopDragHint();
    StopPulses();
    // A timer left from the stopped hint would otherwise cut a later one short.
    lifetimeTween.Kill();
}

// Ends the ring pulses but leaves a drag hint running.
void TutorialManager::StopInventoryPulseTutorial() {
    isInventoryPulseActive = false;
    StopPulses();
    lifetimeTween.Kill();
    // The order matters: without an item definition it returns before the flag is set. With one,
    // the first call sets the flag and goes on, and later calls return here.
    if (!tutorialCompleteItemDefinition || std::exchange(tutorialCompletionStateApplied, true)) return;
    tutorialCompleteItemDefinition->SetStateIndex(tutorialCompleteStateIndex);
}

void TutorialManager::OnInventoryItemPickedUp() {
    // Only the first pickup shows the hint; the flag is never cleared here.
    if (!std::exchange(inventoryPickupHandled, true)) ShowInventoryPulse(kUntilStopped);
}

// Only hides the images and leaves their tweens alone; StopCurrentTutorial ends the hints
// themselves.
void TutorialManager::HideAllVisuals() {
    Hide({rightArrowPulseA, rightArrowPulseB, inventoryPulseA, inventoryPulseB, horizontalStartPulse, horizontalMover,
          verticalStartPulse, verticalMover});
}

void TutorialManager::HandleCameraViewChanged(Ref<Camera2DView> view) {
    // Any change of view ends the current hints, whether or not it leads to a window.
    StopCurrentTutorial();
    // While true, this flag means that the window hint is still to come. It is cleared when the
    // hint is shown, so a scene that sets it to false never gets the hint.
    if (!cameraTriggerOnlyOnce || cameraWindowViews.empty()) return;
    // Reading the second entry relies on the list having at least two, which is what FindFault
    // checks for.
    if (view != cameraWindowViews[0] && view != cameraWindowViews[1]) return;
    cameraTriggerOnlyOnce = false;
    ShowVerticalDrag(kUntilStopped, kWindowPassSeconds);
}

void TutorialManager::HandleInventoryItemSelected() {
    if (isInventoryPulseActive) StopInventoryPulseTutorial();
}

void TutorialManager::Say(const LocalisedString& text) const {
    if (UISpaceText::instance) UISpaceText::instance->ShowText(text, defaultTextDuration, false);
}

// Earlier rings are stopped first: once their handles were lost, nothing could stop them.
void TutorialManager::StartPulses(const Ref<UIImage>& first, const Ref<UIImage>& second, float durationSeconds) {
    StopPulses();
    // The second ring waits transparent until its own loop begins.
    Show(*second, pulseStartScale, 0);
    primaryTween = LoopPulse(first);
    // Starts the second ring half a pass late. With a pulse of 1 second it begins at 0.5, when the
    // first ring is halfway through its fade. The delay is kept in a handle so that StopPulses can
    // cancel it.
    startBDelayTween =
        Tweens::DelayedCall(this, pulseOneShotSeconds / 2, [this, second] { secondaryTween = LoopPulse(second); });
    StopAfter(durationSeconds);
}

// The ring starts opaque at pulseStartScale, then grows and fades out together over one pulse,
// without end. The caller has to keep the returned sequence in order to stop it.
Sequence TutorialManager::LoopPulse(const Ref<UIImage>& ring) {
    Show(*ring, pulseStartScale, 1);
    const Sequence pulse(this);
    pulse.Append(Tweens::Scale(ring->Owner(), Vec3(pulseEndScale), pulseOneShotSeconds))
        .Join(Tweens::Fade(ring, 0, pulseOneShotSeconds).SetEase(Ease::Linear))
        .SetLoops(kEndless);
    return pulse;
}

void TutorialManager::StopPulses() {
    // The delayed start is ended too, or the second ring would appear after the hint had been
    // stopped.
    for (const Tween& tween : {primaryTween, secondaryTween, startBDelayTween}) tween.Kill();
    // Which pair was pulsing is not recorded, so both are hidden.
    Hide({rightArrowPulseA, rightArrowPulseB, inventoryPulseA, inventoryPulseB});
}

void TutorialManager::StartDragHint(const Ref<UIImage>& ring, const Ref<UIImage>& finger, Vec2 end,
                                    float durationSeconds, float iterationSeconds) {
    StopDragHint();
    // Puts ring and finger back at the start of a pass, with the finger on the ring. The images
    // are captured by value because the looping sequence calls this long after the function has
    // returned.
    const auto beginPass = [this, ring, finger] {
        Show(*ring, pulseEndScale * kTouchRingScale, kTouchRingAlpha);
        Show(*finger, 1, 1);
        finger->GetRect().SetAnchoredPosition(ring->GetRect().AnchoredPosition());
    };
    // Run once directly, so the hint is in place before the sequence first updates.
    beginPass();

    const float pass = std::max(iterationSeconds, kShortestPassSeconds);
    // For a pass of 1.2 seconds the finger fades for 0.24, from 0.96 to the end. For the shortest
    // pass of 0.1, the share of 0.02 is raised to 0.05, so the fade starts at 0.08 and runs
    // slightly past the move.
    const float fadeSeconds = std::max(pass * kFingerFadeShare, kShortestFadeSeconds);
    currentSequence = Sequence(this);
    currentSequence.AppendCallback(beginPass)
        .Append(Tweens::AnchoredMove(&finger->GetRect(), end, pass).SetEase(Ease::Linear))
        .Join(Tweens::Scale(ring->Owner(), Vec3(pulseEndScale), pass * kTouchRingShare))
        .Join(Tweens::Fade(ring, 0, pass * kTouchRingShare).SetEase(Ease::Linear))
        .Insert(pass * (1 - kFingerFadeShare), Tweens::Fade(finger, 0, fadeSeconds).SetEase(Ease::Linear))
        .SetLoops(kEndless);
    StopAfter(durationSeconds);
}

void TutorialManager::StopDragHint() {
    currentSequence.Kill();
    // Hides both drag hints, since the running one is not recorded.
    Hide({horizontalStartPulse, horizontalMover, verticalStartPulse, verticalMover});
}

// One timer serves both kinds of hint, and when it runs out it stops them all through
// StopCurrentTutorial.
void TutorialManager::StopAfter(float durationSeconds) {
    if (durationSeconds < 0) return;
    // The newest duration replaces the earlier one, which could otherwise end the new hint too
    // soon.
    lifetimeTween.Kill();
    lifetimeTween = Tweens::DelayedCall(this, durationSeconds, [this] { StopCurrentTutorial(); }).SetRealTime();
}

}  // namespace Brackwood
