#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class RotateInteractable;

/// A floor board that tilts up as an iron bar is levered.
class OpenFloorBoardPuzzle : public PuzzleBase {
public:
    static void Describe(Type<OpenFloorBoardPuzzle>& type);

    Ref<RotateInteractable> ironBar;
    Ref<SceneObject> boardPivot;

private:
    using Self = OpenFloorBoardPuzzle;

    void OnStart() override;
    void OnUpdate() override;
    void BarStartedRotation() { checkingRotation = true; }
    void BarStoppedRotation() { checkingRotation = false; }
    void BarDoneRotation();

    bool checkingRotation = false;
};

}  // namespace Brackwood
