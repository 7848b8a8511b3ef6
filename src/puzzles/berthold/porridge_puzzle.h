#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class Animator;
class DisplaceCircularInteractable;
class DistanceInteractable;

/// A bug runs from hole to hole in the porridge, until berries cover every hole that it could flee into.
class PorridgePuzzle : public Component {
public:
    static void Describe(Type<PorridgePuzzle>& type);

    /// Lets the bug run once the berries lie still.
    void CheckAllPositions();
    void MoveBug();
    void TrapBug();
    /// The index of a random free target hole, or -1.
    int FindUnoccupiedTarget() const;

    /// Drawn facing up.
    Ref<SceneObject> bug;
    Ref<Animator> bugAnimator;
    std::vector<Ref<DisplaceCircularInteractable>> berryInteractables;
    /// The holes that it comes up from, and those that it flees into.
    std::vector<Ref<DistanceInteractable>> startPositions;
    std::vector<Ref<DistanceInteractable>> targetPositions;
    float moveDuration = 1;
    float disappearDuration = 0.2f;
    /// Within this distance of its hole it shrinks, down to `nearHoleScale`.
    float nearHoleDistance = 0.25f;
    float nearHoleScale = 0.35f;
    /// Raised when the trapped bug has walked to `endPosition`.
    Event<> onBugTrapped;
    Ref<SceneObject> endPosition;

private:
    void RefreshHoles() const;
    Routine MoveAfterSettling();
    /// False when every start hole is covered.
    bool Surface() const;
    Tween WalkTo(Vec3 goal) const;
    void ShrinkNear(Vec3 hole) const;
    void Vanished();
    void WalkedOut();

    bool isMoving = false;
    RoutineHandle moveAfterSettleRoutine;
};

}  // namespace Brackwood
