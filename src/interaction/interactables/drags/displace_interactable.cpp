/*
 * Three drags move an object between `minimalDisplacement` and `maximumDisplacement`. Two of them
 * keep a value along the rail: `AddTravel()` takes in the pointer's movement, `CatchUpStep()`
 * gives the change for this update, and the rail turns the value into a local position. One of
 * these completes near a goal value, and the other raises its draw order while held. The third
 * works on positions directly, moves freely while held, and on release springs back to its limits
 * and may be dropped on a place.
 */
#include "interaction/interactables/drags/displace_interactable.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/interactables/place_interactable.h"

namespace Brackwood {
namespace {

constexpr float kGoalTolerance = 0.05f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kPushFollowRate = 8;
constexpr float kSpringBackSeconds = 0.5f;
constexpr int kRestingOrder = 5;
constexpr int kHeldOrder = 8;

}  // namespace

void DisplaceInteractable::Describe(Type<DisplaceInteractable>& type) {
    using Self = DisplaceInteractable;
    type.Base<RailDrag>()
        .Field("goalValue", &Self::goalValue)
        .Field("turnOffCollider", &Self::turnOffCollider)
        .Operation("ResetDisplacement", &Self::ResetDisplacement);
}

void DisplaceInteractable::OnUpdate() {
    RailDrag::OnUpdate();
    if (IsFinished) return;
    if (IsInteracting) AddTravel();
    // This runs without a press too, so the object can catch up, and even reach its goal, after
    // the finger has left.
    ShowValue(currentValue + CatchUpStep());
    // The tolerance is in units of the value: with a goal of 1, a value of 0.96 finishes and 0.94
    // does not.
    if (std::abs(currentValue - goalValue) < kGoalTolerance) Finish();
}

void DisplaceInteractable::Finish() {
    RailDrag::StopInteraction({});
    CompleteInteractable(true, this);
    // Closes the gap that the tolerance leaves, so the object ends exactly at the goal. The lerp
    // is unclamped, so a goal outside 0..1 lies beyond the rail's ends.
    Owner()->SetLocalPosition(LerpUnclamped(minimalDisplacement, maximumDisplacement, goalValue));
    if (turnOffCollider) SetColliderEnabled(false);
}

void DisplaceInteractable::ShowValue(float value) {
    currentValue = value;
    Owner()->SetLocalPosition(GetRail().At(value));
}

// The goal is limited to 0..1, so 1.3 snaps to 1. An earlier snap is killed first, or two tweens
// would write the same value. `lerpValue` and `currentDisplacement` are brought into line only
// when the tween completes, just before `onComplete`, which may be empty.
void DisplaceInteractable::SnapTo01(float tNormalized, std::function<void()> onComplete) {
    const float goal = Clamp01(tNormalized);
    snapTween.Kill();
    snapTween = Tweens::Float(
        this, [this] { return currentValue; }, [this](float value) { ShowValue(value); }, goal, kSnapSeconds);
    snapTween.OnComplete(this, [this, goal, onComplete] {
        lerpValue = goal;
        currentDisplacement = Owner()->LocalPosition();
        if (onComplete) onComplete();
    });
}

void DisplaceSwapInteractable::Describe(Type<DisplaceSwapInteractable>& type) {
    using Self = DisplaceSwapInteractable;
    type.Base<RailDrag>()
        .Field("renderersToIncreaseDrawOrder", &Self::renderersToIncreaseDrawOrder)
        .Field("drawOrderIncrease", &Self::drawOrderIncrease);
}

void DisplaceSwapInteractable::OnStart() {
    RailDrag::OnStart();
    MeasureValue();
}

void DisplaceSwapInteractable::Interact(Vec2 position) {
    RailDrag::Interact(position);
    // The object may have been moved since the last press, so the value is read again from where
    // it stands and the drag starts without a jump.
    if (!IsFinished) MeasureValue();
    ShiftDrawOrder(drawOrderIncrease);
}

void DisplaceSwapInteractable::OnUpdate() {
    RailDrag::OnUpdate();
    // Unlike `DisplaceInteractable`, catching up ends with the press, so the object stays where it
    // is on release.
    if (!IsInteracting || IsFinished) return;
    AddTravel();
    currentValue += CatchUpStep();
    Owner()->SetLocalPosition(GetRail().At(currentValue));
}

void DisplaceSwapInteractable::StopInteraction(Vec2 position) {
    RailDrag::StopInteraction(position);
    ShiftDrawOrder(-drawOrderIncrease);
}

void DisplaceSwapInteractable::MeasureValue() {
    // Both ends lie at y = 0, so only x counts: between x = 1 and x = 5, an object at x = 2 has
    // the value 0.25, whatever its height.
    const Segment across{{minimalDisplacement.x, 0}, {maximumDisplacement.x, 0}};
    lerpValue = currentValue = across.Project(Owner()->LocalPosition());
}

void DisplaceSwapInteractable::ShiftDrawOrder(int by) const {
    // A relative shift keeps the renderers' order among themselves. Press and release must pair
    // up, with `drawOrderIncrease` unchanged between them, for the orders to return to their
    // start.
    for (const auto& renderer : renderersToIncreaseDrawOrder) renderer->sortingOrder += by;
}

void AreaDisplaceInteractable::Describe(Type<AreaDisplaceInteractable>& type) {
    using Self = AreaDisplaceInteractable;
    type.Base<RailDrag>()
        .Field("openSpeed", &Self::openSpeed)
        .Required("mirroredTransform", &Self::mirroredTransform)
        .Field("otherAreaDisplacers", &Self::otherAreaDisplacers)
        .Field("canBePlaced", &Self::canBePlaced)
        .Field("placeName", &Self::placeName)
        .Operation("SetCanBePlaced", &Self::SetCanBePlaced);
}

// It has no value along its rail.
void AreaDisplaceInteractable::OnStart() {
    DragInteractable::OnStart();
}

void AreaDisplaceInteractable::Interact(Vec2 position) {
    RailDrag::Interact(position);
    currentDragPosition = targetDragPosition = Owner()->LocalPosition();
    // A spring back from the last release may still be running and would pull against the finger.
    Tweens::Kill(Owner());
    for (const auto& other : otherAreaDisplacers) other->GetComponent<SpriteRenderer>()->sortingOrder = kRestingOrder;
    // Set after the loop, so this object ends up on top even if it is in its own list.
    GetComponent<SpriteRenderer>()->sortingOrder = kHeldOrder;
}

void AreaDisplaceInteractable::OnUpdate() {
    RailDrag::OnUpdate();
    if (!IsInteracting || IsFinished) return;
    // Vertical travel is turned round: with `openSpeed` 1, a travel of (2, 3) moves the target by
    // (2, -3). No limit applies until release.
    targetDragPosition += Vec3(PointerTravel() * openSpeed * Vec2(1, -1), 0);
    currentDragPosition = FollowStep(currentDragPosition, targetDragPosition, kPushFollowRate, Time::Delta());
    Owner()->SetLocalPosition(currentDragPosition);
}

void AreaDisplaceInteractable::StopInteraction(Vec2 position) {
    RailDrag::StopInteraction(position);
    Vec3 rest = minimalDisplacement;
    // Only x is kept from the release, within the limits: between 0 and 2, a release at 3 rests at
    // 2 and one at -1 rests at 0. Height and depth come from `minimalDisplacement`.
    rest.x = std::max(std::min(Owner()->LocalPosition().x, maximumDisplacement.x), minimalDisplacement.x);
    Tweens::LocalMove(Owner(), rest, kSpringBackSeconds).SetEase(Ease::OutCirc);
    // The mirrored object takes the resting place at once, while this one needs half a second to
    // get there.
    mirroredTransform->SetLocalPosition(rest);

    // `canBePlaced` is tested first, so no place is looked up or filled while it is off. Both
    // objects are hidden only after a successful drop.
    if (!canBePlaced || !DropOnPlaces(position)) return;
    Owner()->SetActive(false);
    mirroredTransform->SetActive(false);
}

// Places under the point with another name are passed over. Without a match the result is false,
// and the caller leaves both objects visible.
bool AreaDisplaceInteractable::DropOnPlaces(Vec2 position) {
    const auto places = CameraRaycast::instance->CheckPlacable(position);
    Log::Info("{}", places.size());
    bool placed = false;
    for (const auto& place : places) {
        if (place->ObjectName != placeName) continue;
        place->PlaceObject(this);
        CompleteInteractable(true, this);
        placed = true;
    }
    return placed;
}

}  // namespace Brackwood
