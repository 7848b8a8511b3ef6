/*
 * Runs the driver's scene from two placements to the carriage's departure. Each placement sets a
 * flag, and with both set CarriageDriverReady leads to CanPlayWhip, which arms the driver. The
 * next press runs PlayWhipAnimation, followed by PlayDoneEvent and MoveCarriage. Those two wait
 * for a line or a tween to end, with a change of view as the second trigger, so the handler that
 * runs must remove both listeners. The puzzle step keeps the outcome, from which LoadStep1 and
 * DataLoaded restore the scene.
 */
#include "puzzles/arrival/carriage_requirements_puzzle.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/tweens/tween_action.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kPlaced = 2;
constexpr int kBarDropped = 1;
constexpr int kCarriageGone = 1;

// Each is both a progression and its first line.
constexpr int kPaidTalk = 1;
constexpr int kWhipTalk = 3;

constexpr Vec3 kArmAtRest{-0.88f, -0.6f, 0};

}  // namespace

void CarriageRequirementsPuzzle::Describe(Type<CarriageRequirementsPuzzle>& type) {
    type.Base<PuzzleBase>()
        .Required("carrotPlace", &Self::carrotPlace)
        .Required("coinPlace", &Self::coinPlace)
        .Required("driverDone", &Self::driverDone)
        .Required("barObject", &Self::barObject)
        .Required("driver", &Self::driver)
        .Required("armTween", &Self::armTween)
        .Required("thisView", &Self::thisView)
        .Required("overView", &Self::overView)
        .Required("carriageObject", &Self::carriageObject)
        .Required("carriageView", &Self::carriageView)
        .Required("blockingCollider", &Self::blockingCollider)
        .Required("coinItem", &Self::coinItem)
        .Required("carrotItem", &Self::carrotItem)
        .Required("carriageTween", &Self::carriageTween)
        .Field("carriageAudio", &Self::carriageAudio);
}

void CarriageRequirementsPuzzle::OnStart() {
    PuzzleBase::OnStart();
    carrotPlace->InteractableCompleted.Add(this, &Self::CarrotPlaced);
    coinPlace->InteractableCompleted.Add(this, &Self::CoinPlaced);
    driver->StartedInteraction.Add(this, &Self::MoveArm);
    CameraManager2D::instance->onViewChanged.Add(this, &Self::ViewChanged);
    // The one entry hides the carriage directly, without replaying its tweens.
    puzzleStepMethods = {[this] { LoadStep1(); }};
    coinItem->OnStateChanged.Add(this, &Self::UpdateCoinState);
    carrotItem->OnStateChanged.Add(this, &Self::UpdateCarrotState);
    Serializer::instance->onDataLoaded.Add(this, &Self::DataLoaded);
}

void CarriageRequirementsPuzzle::MoveArm() {
    armTween->PlayTween();
}

void CarriageRequirementsPuzzle::ViewChanged(Ref<Camera2DView> view) {
    // A change to another view puts the arm back to rest; a change into thisView leaves it alone.
    if (view != thisView) armTween->Owner()->SetLocalPosition(kArmAtRest);
}

void CarriageRequirementsPuzzle::CarrotPlaced() {
    carrotPlaced = true;
    if (coinPlaced) CarriageDriverReady(false);
}

void CarriageRequirementsPuzzle::UpdateCarrotState() {
    if (carrotItem->CurrentStateIndex() == kPlaced) CarrotPlaced();
}

void CarriageRequirementsPuzzle::CoinPlaced() {
    coinPlaced = true;
    if (carrotPlaced) return CarriageDriverReady(true);
    driver->SetProgression(kPaidTalk);
    driver->SetTalkIndex(kPaidTalk);
}

void CarriageRequirementsPuzzle::UpdateCoinState() {
    // States other than 2 are ignored, and coinPlaced is not taken back if the item later leaves
    // that state.
    if (coinItem->CurrentStateIndex() != kPlaced) return;
    coinPlaced = true;
    // From here a press on the driver no longer moves the arm.
    driver->StartedInteraction.Remove(this, &Self::MoveArm);
    if (carrotPlaced) return CarriageDriverReady(true);
    driver->SetProgression(kPaidTalk);
}

// One placement arrives twice, from its place and from its item, so each listener is removed before it is added.
void CarriageRequirementsPuzzle::CarriageDriverReady(bool coinCameLast) {
    // When the carrot comes last there is no line to wait for, so the driver is armed at once.
    // When the coin comes last, the whip waits for the end of his talk or a change of view.
    if (!coinCameLast) return CanPlayWhip();
    driver->SetTalking(false);
    driver->TalkingDone.Remove(this, &Self::CanPlayWhip);
    driver->TalkingDone.Add(this, &Self::CanPlayWhip);
    CameraManager2D::instance->onViewChanged.Remove(this, &Self::ResetTalk);
    CameraManager2D::instance->onViewChanged.Add(this, &Self::ResetTalk);
}

// A change of view cuts his line short, and then its end is never reported.
void CarriageRequirementsPuzzle::ResetTalk() {
    CanPlayWhip();
}

void CarriageRequirementsPuzzle::CanPlayWhip() {
    // Two events can lead here, and the first to come removes both listeners, so the other does
    // not arm the driver later.
    CameraManager2D::instance->onViewChanged.Remove(this, &Self::ResetTalk);
    driver->SetTalking(true);
    driver->TalkingDone.Remove(this, &Self::CanPlayWhip);
    // A second run replaces the listener instead of doubling it. With the coin first, the carrot's
    // two reports both come through here, and one whip listener remains.
    driver->StartedInteraction.Remove(this, &Self::PlayWhipAnimation);
    driver->StartedInteraction.Add(this, &Self::PlayWhipAnimation);
}

void CarriageRequirementsPuzzle::PlayWhipAnimation() {
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Cutscene, false);
    CameraManager2D::instance->FadeArrow(E_ViewDirection::Down, 0);
    // One press is enough; another must not start the line again.
    driver->StartedInteraction.Remove(this, &Self::PlayWhipAnimation);
    // A busy bubble would refuse the line.
    UISpaceText::instance->StopShowing();
    driver->SetProgression(kWhipTalk);
    driver->ShowText(kWhipTalk);
    driver->SetTalking(false);
    // Added after StopShowing, so if that call reports the end of an older line, PlayDoneEvent
    // does not take it for this one.
    driver->TalkingDone.Add(this, &Self::PlayDoneEvent);
    // Closing the menu ends a cutscene, so the player can still walk away and cut him short.
    CameraManager2D::instance->onViewChanged.Add(this, &Self::PlayDoneEvent);
}

void CarriageRequirementsPuzzle::PlayDoneEvent() {
    // Whichever trigger comes first removes both, so the departure starts once.
    driver->TalkingDone.Remove(this, &Self::PlayDoneEvent);
    CameraManager2D::instance->onViewChanged.Remove(this, &Self::PlayDoneEvent);
    blockingCollider->SetEnabled(true);
    carriageView->SetEnabled(false);
    driverDone->PlayTween();
    barObject->SetStateIndex(kBarDropped);
    // Recorded before the carriage moves, so the puzzle already counts as done while the tweens
    // run.
    SetCurrentPuzzleStep(kCarriageGone);
    driverDone->onComplete.Add(this, &Self::MoveCarriage);
    // Leaving the view does not wait for the gesture to end; it starts the carriage at once.
    CameraManager2D::instance->onViewChanged.Add(this, &Self::MoveCarriageZoomOut);
    // Replaces the cutscene mode that PlayWhipAnimation set.
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, true);
}

void CarriageRequirementsPuzzle::MoveCarriageZoomOut() {
    MoveCarriage();
}

void CarriageRequirementsPuzzle::MoveCarriage() {
    carriageTween->PlayTween();
    // If the view changed first, the end of the gesture would otherwise start the carriage tween a
    // second time.
    driverDone->onComplete.Remove(this, &Self::MoveCarriage);
    CameraManager2D::instance->onViewChanged.Remove(this, &Self::MoveCarriageZoomOut);
}

void CarriageRequirementsPuzzle::LoadStep1() {
    carriageObject->SetActive(false);
}

void CarriageRequirementsPuzzle::DataLoaded() {
    // Before the departure the saved view stands. Afterwards the way into thisView is closed, so a
    // loaded game must not begin there: a camera heading for it gets overView as its new target,
    // and one already there is moved.
    if (CurrentPuzzleStep() != kCarriageGone) return;
    CameraManager2D& camera = *CameraManager2D::instance;
    // The camera is still on its way to the saved view, and would refuse another change.
    if (camera.isTransitioning && camera.GetNextView() == thisView) return camera.SetNextView(overView);
    if (camera.GetCurrentView() == thisView) camera.SetCameraNode(overView, E_ViewDirection::Forward, true);
}

}  // namespace Brackwood
