/*
 * Moves a berry in one of three ways per update: after the finger while pressed, towards a taken
 * hole, or through a short ease when no hole was near. Targets are kept in the parent's space,
 * while the finger and the holes are read in world space and pass through `InsideCircle` on the
 * way. `activeSnapTarget` is also the claim on a hole, which other berries read through
 * `otherBerries`, so each must list the others for claims to be respected.
 */
#include "interaction/interactables/drags/displace_circular_interactable.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/tween/ease.h"
#include "interaction/interactables/drags/drag_mechanics.h"

namespace Brackwood {

void DisplaceCircularInteractable::Describe(Type<DisplaceCircularInteractable>& type) {
    using Self = DisplaceCircularInteractable;
    type.Base<DragInteractable>()
        .Field("radius", &Self::radius)
        .Field("centreAnchor", &Self::centreAnchor)
        .Field("completeOnRelease", &Self::completeOnRelease)
        .Field("turnOffColliderOnComplete", &Self::turnOffColliderOnComplete)
        .Field("releaseEaseDuration", &Self::releaseEaseDuration)
        .Field("followLerpPerSecond", &Self::followLerpPerSecond)
        .Field("snapDistance", &Self::snapDistance)
        .Field("snapTargets", &Self::snapTargets)
        .Field("otherBerries", &Self::otherBerries)
        .Field("snapCheckRadius", &Self::snapCheckRadius)
        .Operation("CancelSettling", &Self::CancelSettling);
}

void DisplaceCircularInteractable::OnStart() {
    DragInteractable::OnStart();
    // The centre must be noted before anything moves the berry, since it serves as the circle's
    // centre when there is no anchor.
    centreLocalPosition = targetLocalPosition = Owner()->LocalPosition();
    // A berry that starts close enough to a hole claims it at once and begins to settle.
    TakeFreeHole();
}

void DisplaceCircularInteractable::Interact(Vec2 position) {
    if (IsFinished) return;
    // Grabbing a berry that is still settling gives its hole back to the others and drops the
    // pending movement.
    if (IsSettling()) CancelSettling();
    DragInteractable::Interact(position);
}

void DisplaceCircularInteractable::CancelSettling() {
    snappingToTarget = easingOnRelease = false;
    activeSnapTarget = {};
    releaseEaseElapsed = 0;
    targetLocalPosition = Owner()->LocalPosition();
}

void DisplaceCircularInteractable::OnUpdate() {
    DragInteractable::OnUpdate();
    if (IsFinished) return;
    if (IsInteracting) {
        targetLocalPosition = InsideCircle(FingerInWorld());
        FollowTarget();
    } else if (snappingToTarget) {
        targetLocalPosition = InsideCircle(activeSnapTarget ? activeSnapTarget->Position() : Owner()->Position());
        // The flag stays up until the update in which the berry lands, which then ends the
        // snapping.
        snappingToTarget = !FollowTarget();
    } else if (easingOnRelease) {
        EaseAfterRelease();
    }
}

void DisplaceCircularInteractable::StopInteraction(Vec2 position) {
    DragInteractable::StopInteraction(position);
    // Completing on release skips the holes and the ease, so the berry stays where it was let go.
    if (completeOnRelease) {
        CompleteInteractable(true, this);
        if (turnOffColliderOnComplete) SetColliderEnabled(false);
        return;
    }
    easingOnRelease = !TakeFreeHole();
    releaseEaseElapsed = 0;
    easeStartLocal = Owner()->LocalPosition();
    // The berry trails the finger, so without a hole it eases on to the last target inside the
    // circle instead of stopping short.
    easeEndLocal = targetLocalPosition;
}

// A point inside the circle is kept; one outside is pulled to the rim along its line from the
// centre. With the centre at the origin and radius 1, (3, 4) is at distance 5 and becomes (0.6,
// 0.8). The anchor must share the berry's parent, as its local position is compared directly.
Vec3 DisplaceCircularInteractable::InsideCircle(Vec3 worldPoint) const {
    const Vec3 point = Owner()->Parent() ? Owner()->Parent()->ToLocal(worldPoint) : worldPoint;
    const Vec3 centre = centreAnchor ? centreAnchor->LocalPosition() : centreLocalPosition;
    const float distance = glm::distance(point, centre);
    if (distance <= radius) return point;
    return distance > 0 ? centre + (point - centre) / distance * radius : centre;
}

Vec3 DisplaceCircularInteractable::FingerInWorld() const {
    const auto camera = Camera::Main();
    if (!camera) return Owner()->Position();
    // The berry's own screen depth is used, so the finger's point lies at the same depth as the
    // berry. Without a camera the berry's own position stands in for the finger.
    return camera->ScreenToWorld(Input::MousePosition(), camera->WorldToScreen(Owner()->Position()).z);
}

bool DisplaceCircularInteractable::FollowTarget() {
    const Vec3 next = FollowStep(Owner()->LocalPosition(), targetLocalPosition, followLerpPerSecond, Time::Delta());
    const bool landed = glm::distance(next, targetLocalPosition) <= snapDistance;
    // Within `snapDistance` the berry is put exactly on the target, so no small remainder is left.
    Owner()->SetLocalPosition(landed ? targetLocalPosition : next);
    return landed;
}

void DisplaceCircularInteractable::EaseAfterRelease() {
    releaseEaseElapsed += Time::Delta();
    // With 0.2 seconds, progress is 0.25 after 0.05 seconds, and the quadratic ease has by then
    // covered about 0.44 of the way. A duration of zero finishes in a single update.
    const float progress = releaseEaseDuration > 0 ? releaseEaseElapsed / releaseEaseDuration : 1;
    Owner()->SetLocalPosition(Lerp(easeStartLocal, easeEndLocal, Evaluate(Ease::OutQuad, progress)));
    easingOnRelease = progress < 1;
}

bool DisplaceCircularInteractable::TakeFreeHole() {
    const auto distanceTo = [&](const Ref<SceneObject>& hole) {
        return glm::distance(hole->Position(), Owner()->Position());
    };
    const auto isTaken = [&](const Ref<SceneObject>& hole) {
        // The berry skips itself, so its own earlier claim does not bar it from the same hole.
        return std::ranges::any_of(
            otherBerries, [&](const auto& berry) { return berry && berry != this && berry->activeSnapTarget == hole; });
    };
    Ref<SceneObject> nearest;
    for (const auto& hole : snapTargets) {
        // With a check radius of 0.25, holes at 0.1 and 0.2 both qualify and the first wins unless
        // it is taken; a hole at 0.3 never does. Distances are in world units.
        if (!hole || isTaken(hole) || distanceTo(hole) > snapCheckRadius) continue;
        if (!nearest || distanceTo(hole) < distanceTo(nearest)) nearest = hole;
    }
    if (!nearest) return false;
    activeSnapTarget = nearest;
    snappingToTarget = true;
    return true;
}

}  // namespace Brackwood
