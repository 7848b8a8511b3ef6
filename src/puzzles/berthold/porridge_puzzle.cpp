/*
 * Sends a bug from a random open start hole to a random open target hole, and walks it out of the
 * bowl once no target is open. CheckAllPositions starts a wait for the berries to settle, after
 * which MoveBug places the bug and chains its walk, shrinking and disappearance through tween
 * callbacks. Vanished looks at the holes again, since berries may have moved during the run.
 * TrapBug ends the puzzle by disabling the component and completing the berries. isMoving keeps
 * MoveBug from interrupting a run.
 */
#include "puzzles/berthold/porridge_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/type.h"
#include "interaction/interactables/drags/displace_circular_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "puzzles/berthold/distance_interactable.h"

namespace Brackwood {
namespace {

constexpr int kNoHole = -1;
constexpr float kMostSettleSeconds = 2;
constexpr int kStableFrames = 3;
constexpr float kStillDistance = 0.001f;
constexpr float kLeastHoleDistance = 0.0001f;
constexpr float kUpAngle = 90;

// A hole counts as covered when its distance check reports it in range. The result is an index
// into `holes`: if 0 and 2 are open, the draw is between the entries of {0, 2}, never 1.
int PickFreeHole(const std::vector<Ref<DistanceInteractable>>& holes) {
    std::vector<int> free;
    for (int index = 0; index < std::ssize(holes); ++index) {
        holes[index]->CheckDistance();
        if (!holes[index]->GetIsInRange()) free.push_back(index);
    }
    return free.empty() ? kNoHole : free[Random::Range(0, static_cast<int>(free.size()))];
}

/// Brings `places` up to date.
bool AnyMoved(const std::vector<Ref<DisplaceCircularInteractable>>& berries, std::vector<Vec3>& places) {
    bool moved = false;
    for (size_t index = 0; index < berries.size(); ++index) {
        if (!berries[index]) continue;
        const Vec3 place = berries[index]->Owner()->Position();
        // The exchange stores the new place even for a berry that lay still, and the loop has no
        // early exit, so every remaining berry gets a fresh baseline.
        if (glm::distance(std::exchange(places[index], place), place) > kStillDistance) moved = true;
    }
    return moved;
}

}  // namespace

void PorridgePuzzle::Describe(Type<PorridgePuzzle>& type) {
    using Self = PorridgePuzzle;
    type.Required("bug", &Self::bug)
        .Required("bugAnimator", &Self::bugAnimator)
        .Field("berryInteractables", &Self::berryInteractables)
        .Field("startPositions", &Self::startPositions)
        .Field("targetPositions", &Self::targetPositions)
        .Field("moveDuration", &Self::moveDuration)
        .Field("disappearDuration", &Self::disappearDuration)
        .Field("nearHoleDistance", &Self::nearHoleDistance)
        .Field("nearHoleScale", &Self::nearHoleScale)
        .Bindable("onBugTrapped", &Self::onBugTrapped)
        .Required("endPosition", &Self::endPosition)
        .Operation("CheckAllPositions", &Self::CheckAllPositions)
        .Operation("MoveBug", &Self::MoveBug)
        .Operation("TrapBug", &Self::TrapBug);
}

void PorridgePuzzle::CheckAllPositions() {
    RefreshHoles();
    if (!IsActiveAndEnabled()) return;
    // A new call restarts the wait, so the settling is timed from the latest change.
    moveAfterSettleRoutine.Stop();
    moveAfterSettleRoutine = StartRoutine(MoveAfterSettling());
}

void PorridgePuzzle::RefreshHoles() const {
    for (const auto& hole : startPositions) hole->CheckDistance();
    for (const auto& hole : targetPositions) hole->CheckDistance();
}

Routine PorridgePuzzle::MoveAfterSettling() {
    co_await NextFrame();
    std::vector<Vec3> places(berryInteractables.size(), Vec3(0));
    // The result is dropped because the places are still zeros; this call only records the first
    // baseline.
    AnyMoved(berryInteractables, places);

    int stableFrames = 0;
    float elapsed = 0;
    // Three still frames in a row are needed, and one movement sets the count back to 0. The two
    // second limit lets the bug run even if a berry never comes to rest.
    while (elapsed < kMostSettleSeconds && stableFrames < kStableFrames) {
        stableFrames = AnyMoved(berryInteractables, places) ? 0 : stableFrames + 1;
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    RefreshHoles();
    // Must stay the last step, as MoveBug can reach TrapBug, which stops this very routine.
    MoveBug();
}

int PorridgePuzzle::FindUnoccupiedTarget() const {
    return PickFreeHole(targetPositions);
}

void PorridgePuzzle::MoveBug() {
    // The order matters: Surface would kill the tweens of a running bug and put it back at a start
    // hole.
    if (isMoving || !Surface()) return;
    isMoving = true;
    const int target = FindUnoccupiedTarget();
    // The bug has already surfaced, so it walks out from a start hole. isMoving stays set until
    // WalkedOut.
    if (target == kNoHole) return TrapBug();

    const Vec3 hole = targetPositions[target]->Owner()->Position();
    WalkTo(hole).OnUpdate(this, [this, hole] { ShrinkNear(hole); }).OnComplete(this, [this] {
        Tweens::Scale(bug, Vec3(0), disappearDuration).OnComplete(this, &PorridgePuzzle::Vanished);
    });
    bug->GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
}

bool PorridgePuzzle::Surface() const {
    const int start = PickFreeHole(startPositions);
    if (start == kNoHole) return false;
    Tweens::Kill(bug);
    bug->SetPosition(startPositions[start]->Owner()->Position());
    bug->SetLocalScale(Vec3(1));
    bug->SetActive(true);
    return true;
}

Tween PorridgePuzzle::WalkTo(Vec3 goal) const {
    const Vec3 way = goal - bug->Position();
    // The angle from atan2 is 0 for a way to the right, but the sprite faces up, so 90 is taken
    // off: right becomes -90 and up becomes 0.
    bug->SetEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x)) - kUpAngle});
    return Tweens::Move(bug, goal, moveDuration).SetEase(Ease::Linear);
}

void PorridgePuzzle::ShrinkNear(Vec3 hole) const {
    // By default the scale is 1 at a distance of 0.25, 0.675 at 0.125 and 0.35 on the hole. The
    // lower limit avoids a division by zero.
    const float nearness = 1 - glm::distance(bug->Position(), hole) / std::max(nearHoleDistance, kLeastHoleDistance);
    bug->SetLocalScale(Vec3(Lerp(1.f, nearHoleScale, nearness)));
}

void PorridgePuzzle::Vanished() {
    isMoving = false;
    bug->SetActive(false);
    bug->SetLocalScale(Vec3(1));
    // If the start holes are covered too, the bug stays hidden and the puzzle remains open for a
    // later check.
    if (FindUnoccupiedTarget() == kNoHole && Surface()) TrapBug();
}

void PorridgePuzzle::TrapBug() {
    SetEnabled(false);
    // A wait that is still under way would put the bug back into the bowl.
    moveAfterSettleRoutine.Stop();
    Tweens::Kill(bug);
    // The bug may have been caught while shrinking near a hole.
    bug->SetLocalScale(Vec3(1));
    WalkTo(endPosition->Position()).OnComplete(this, &PorridgePuzzle::WalkedOut);
    for (const auto& berry : berryInteractables) {
        berry->SetEnabled(false);
        berry->CompleteInteractable(true, berry);
    }
}

void PorridgePuzzle::WalkedOut() {
    onBugTrapped.Raise();
    isMoving = false;
    bugAnimator->SetEnabled(false);
}

}  // namespace Brackwood
