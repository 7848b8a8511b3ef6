#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class LinearDragInteractable;

/// The base of the puzzles behind a sash, which a wider view shows as far open as the player has left it.
class WindowMirrorPuzzle : public PuzzleBase {
public:
    static void Describe(Type<WindowMirrorPuzzle>& type);

    Ref<LinearDragInteractable> windowDragInteractable;
    Ref<SceneObject> zoomedOutWindowTransform;
    Vec3 zoomedOutWindowStartPosition{0};
    Vec3 zoomedOutWindowEndPosition{0};

protected:
    static constexpr float kHalfOpen = 0.5f;

    void OnStart() override;

private:
    void UpdatePosition();
    void StoppedInteractingWindow();
};

}  // namespace Brackwood
