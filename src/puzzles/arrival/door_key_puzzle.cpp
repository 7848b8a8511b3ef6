/*
 * Runs an unlocking sequence in which each finished interaction hooks up the next. Placing the key
 * shows it in the lock, clicking the key turns it and arms the latch, and completing the latch
 * moves the camera and swaps the doors. Steps 1 and 2 are recorded on the way, and the two load
 * methods rebuild those states directly.
 */
#include "puzzles/arrival/door_key_puzzle.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/drags/slider_add_ons.h"
#include "interaction/interactables/place_interactable.h"
#include "presentation/audio/audio_event_player.h"

namespace Brackwood {
namespace {

constexpr int kKeyInLock = 1;
constexpr int kDoorOpen = 2;

constexpr Vec3 kKeyTurn{0, 0, 270};
constexpr float kKeyTurnSeconds = 1.2f;

}  // namespace

void DoorKeyPuzzle::Describe(Type<DoorKeyPuzzle>& type) {
    type.Base<PuzzleBase>()
        .Required("keyPlace", &Self::keyPlace)
        .Required("keyPress", &Self::keyPress)
        .Required("latchPress", &Self::latchPress)
        .Required("closedDoor", &Self::closedDoor)
        .Required("openDoor", &Self::openDoor);
}

void DoorKeyPuzzle::OnStart() {
    PuzzleBase::OnStart();
    keyPlace->InteractableCompleted.Add(this, &Self::KeyPlaced);
    latchPress->StartedInteraction.Add(this, &Self::StartRotate);
    latchPress->StoppedInteraction.Add(this, &Self::StopRotate);
    puzzleStepMethods = {[this] { LoadStep1(); }, [this] { LoadStep2(); }};
}

void DoorKeyPuzzle::StartRotate() {
    GeneralDoorBehaviour::PressDown(latchPress->Owner());
}

void DoorKeyPuzzle::StopRotate() {
    GeneralDoorBehaviour::SpringBack(latchPress->Owner());
}

void DoorKeyPuzzle::KeyPlaced() {
    ShowKey();
    SetCurrentPuzzleStep(kKeyInLock);
}

// Shared by KeyPlaced and LoadStep1, so a key restored by loading can be clicked just like one
// that was placed.
void DoorKeyPuzzle::ShowKey() {
    keyPress->GetComponent<SpriteRenderer>()->SetEnabled(true);
    keyPress->SetEnabled(true);
    keyPress->InteractableCompleted.Add(this, &Self::KeyClicked);
}

void DoorKeyPuzzle::KeyClicked() {
    // Relative, so the 270 degrees are added to whatever angle the key already has.
    Tweens::LocalRotate(keyPress->Owner(), kKeyTurn, kKeyTurnSeconds, RotateMode::WholeTurns).SetRelative();
    latchPress->InteractableCompleted.Add(this, &Self::LatchClicked);
    // A second click would otherwise turn the key again and subscribe LatchClicked twice.
    keyPress->InteractableCompleted.Remove(this, &Self::KeyClicked);
    // From here on the latch no longer springs back when it is let go.
    latchPress->StoppedInteraction.Remove(this, &Self::StopRotate);
}

// The door is swapped behind the fade, so that it stands open as the wider view comes in.
void DoorKeyPuzzle::LatchClicked() {
    // Subscribed before the move is requested, so that the view change cannot come before
    // ChangeDoor is listening.
    CameraManager2D::instance->onViewChanged.Add(this, &Self::ChangeDoor);
    CameraManager2D::instance->MoveToBaseNode(false);
    SetCurrentPuzzleStep(kDoorOpen);
    latchPress->GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
}

void DoorKeyPuzzle::ChangeDoor() {
    closedDoor->SetActive(false);
    openDoor->SetActive(true);
}

void DoorKeyPuzzle::LoadStep1() {
    ShowKey();
    keyPlace->SetEnabled(false);
}

void DoorKeyPuzzle::LoadStep2() {
    ChangeDoor();
}

}  // namespace Brackwood
