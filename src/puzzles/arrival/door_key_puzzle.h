#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class ButtonInteractable;
class PlaceInteractable;

/// A door that opens when its key has been put in and turned, and its latch pressed.
class DoorKeyPuzzle : public PuzzleBase {
public:
    static void Describe(Type<DoorKeyPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }

    Ref<PlaceInteractable> keyPlace;
    /// The key in the lock. It and its sprite start disabled.
    Ref<ButtonInteractable> keyPress;
    /// Its `AudioEventPlayer` is the opening door.
    Ref<ButtonInteractable> latchPress;
    Ref<SceneObject> closedDoor;
    Ref<SceneObject> openDoor;

private:
    using Self = DoorKeyPuzzle;

    void OnStart() override;
    void StartRotate();
    void StopRotate();
    void KeyPlaced();
    void ShowKey();
    void KeyClicked();
    void LatchClicked();
    void ChangeDoor();
    void LoadStep1();
    void LoadStep2();
};

}  // namespace Brackwood
