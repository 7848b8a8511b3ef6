/*
 * Lifts an object on one press and selects it on the next, then lowers it when that second press
 * is released. The steps are chained by listeners that add the following one and remove
 * themselves. `OnUpdate` only reads `selected` and `lerpValue` to choose between rising, lowering
 * and resting.
 */
#include "interaction/interactables/inside_pick_up_interactable.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/drags/drag_mechanics.h"

namespace Brackwood {
namespace {

constexpr Vec3 kLift(0, 0.0025f, 0);
constexpr float kLiftRate = 8;
constexpr float kSetDownSeconds = 0.25f;
/// The name of both the object and its animation state.
constexpr const char* kEffect = "DissappearEffect";

}  // namespace

void InsidePickUpInteractable::Describe(Type<InsidePickUpInteractable>& type) {
    using Self = InsidePickUpInteractable;
    type.Base<DragInteractable>().Field("curve", &Self::curve).Operation("PlacedObject", &Self::PlacedObject);
}

void InsidePickUpInteractable::OnStart() {
    DragInteractable::OnStart();
    // The resting place is taken once, in world space; lifting and lowering both start from it,
    // even if the object has been moved since.
    initialPosition = Owner()->Position();
}

void InsidePickUpInteractable::Interact(Vec2 position) {
    DragInteractable::Interact(position);
    // A repeated press while it is lifted must not add a second listener.
    if (std::exchange(selected, true)) return;
    InputProcessor::instance->onProcessClick.Add(this, &InsidePickUpInteractable::ProcessClick);
}

void InsidePickUpInteractable::StopInteraction(Vec2 /*position*/) {
    Reset();
}

void InsidePickUpInteractable::ProcessClick() {
    SelectionManager::instance->SelectElement(this);
    // Waits for the release of this same press, and the next line makes sure that later presses do
    // not select it again.
    InputProcessor::instance->onClickRelease.Add(this, &InsidePickUpInteractable::ReleaseClick);
    InputProcessor::instance->onProcessClick.Remove(this, &InsidePickUpInteractable::ProcessClick);
}

void InsidePickUpInteractable::ReleaseClick() {
    // Zero starts the lowering in `OnUpdate`; the field begins at 1 so that nothing is lowered
    // before the first lift.
    lerpValue = 0;
    selected = false;
    InputProcessor::instance->onClickRelease.Remove(this, &InsidePickUpInteractable::ReleaseClick);
}

void InsidePickUpInteractable::OnUpdate() {
    DragInteractable::OnUpdate();
    if (selected) {
        Owner()->SetPosition(FollowStep(Owner()->Position(), initialPosition + kLift, kLiftRate, Time::Delta()));
    } else if (lerpValue < 1) {
        // A frame of a sixtieth adds about 0.067. The last step may pass 1, after which the
        // position is no longer written.
        lerpValue += Time::Delta() / kSetDownSeconds;
        Owner()->SetPosition(Lerp(initialPosition + kLift, initialPosition, curve.Evaluate(lerpValue)));
    }
}

void InsidePickUpInteractable::PlacedObject() {
    // Without the effect object in the world, it still vanishes, only without the animation.
    if (const auto effect = World::Find(kEffect)) {
        effect->SetPosition(Owner()->Position());
        effect->SetRotation(Owner()->Rotation());
        effect->GetComponent<Animator>()->Play(kEffect);
    }
    Owner()->SetActive(false);
}

}  // namespace Brackwood
