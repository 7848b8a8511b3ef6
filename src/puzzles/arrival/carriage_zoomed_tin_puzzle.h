#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class ButtonInteractable;
class PickUp2DInteractable;

/// The carriage's small door, with a tin behind it. It falls shut whenever the view changes.
class CarriageZoomedTinPuzzle : public PuzzleBase {
public:
    static void Describe(Type<CarriageZoomedTinPuzzle>& type);

    /// Each has a sprite and a box collider.
    Ref<ButtonInteractable> openDoor;
    Ref<ButtonInteractable> closedDoor;
    Ref<PickUp2DInteractable> tinPickup;

private:
    void OnStart() override;
    void ClickedDoorOpen() { SetOpen(true); }
    void ClickedDoorClosed() { SetOpen(false); }
    void ResetView() { SetOpen(false); }
    void SetOpen(bool open) const;
};

}  // namespace Brackwood
