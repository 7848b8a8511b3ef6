/*
 * Adds reactions to sliders and buttons by listening to their events. One component measures the
 * finger's last step when it enters either end of a slider, one places its object by the slider's
 * opening value, and one tweens a latch on press and release. Each subscribes in `OnStart`, so the
 * object it refers to must be set by then.
 */
#include "interaction/interactables/drags/slider_add_ons.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"

namespace Brackwood {
namespace {

constexpr float kNearStart = 0.01f;
constexpr float kNearEnd = 0.99f;
constexpr float kLatchDegrees = -20;
constexpr float kLatchTurnSeconds = 1;
constexpr float kLatchReturnSeconds = 0.5f;

}  // namespace

void LinearDragEndDetector::Describe(Type<LinearDragEndDetector>& type) {
    using Self = LinearDragEndDetector;
    type.Required("interactable", &Self::interactable)
        .Field("multiplier", &Self::multiplier)
        .Bindable("EndReached", &Self::EndReached);
}

void LinearDragEndDetector::OnStart() {
    interactable->ChangedDragValue.Add(this, &LinearDragEndDetector::CheckIfEndReached);
}

void LinearDragEndDetector::CheckIfEndReached() {
    const Vec2 pointer = interactable->GetCurrentPosition();
    // Clamped, so a finger beyond the end of the segment counts as being at that end.
    const float value = Clamp01(interactable->GetSegment().Project(pointer));
    // Once at an end, nothing more is raised until the finger has been seen between the two again.
    // Going from one end straight to the other in one change is therefore silent.
    if (isCurrentlyAtEnd) {
        isCurrentlyAtEnd = value <= kNearStart || value >= kNearEnd;
    } else if (value < kNearStart || value > kNearEnd) {
        isCurrentlyAtEnd = true;
        // Zero stands for "not held", from which and to which the finger has not travelled.
        if (lastPosition != Vec2(0) && pointer != Vec2(0)) {
            // The strength is the distance since the previous change of the slider: a step of 0.2
            // with multiplier 5 raises 1.
            EndReached.Raise(glm::distance(lastPosition, pointer) * multiplier);
        }
    }
    lastPosition = pointer;
}

void MirrorTransformDisplacement::Describe(Type<MirrorTransformDisplacement>& type) {
    using Self = MirrorTransformDisplacement;
    type.Required("copyInteractable", &Self::copyInteractable)
        .Field("minLocalPosition", &Self::minLocalPosition)
        .Field("maxLocalPosition", &Self::maxLocalPosition)
        .Operation("UpdatePosition", &Self::UpdatePosition);
}

void MirrorTransformDisplacement::OnStart() {
    copyInteractable->StoppedInteraction.Add(this, &MirrorTransformDisplacement::UpdatePosition);
    // The first placement waits a frame, so it does not depend on which of the two objects starts
    // first.
    StartRoutine(UpdateNextFrame());
}

Routine MirrorTransformDisplacement::UpdateNextFrame() {
    co_await NextFrame();
    UpdatePosition();
}

void MirrorTransformDisplacement::UpdatePosition() {
    // An opening value of 0.5 between (0, 0) and (2, 0) gives (1, 0). The local z is set to 0,
    // whatever it was.
    Owner()->SetLocalPosition(
        Vec3(LerpUnclamped(minLocalPosition, maxLocalPosition, copyInteractable->openingValue), 0));
}

void GeneralDoorBehaviour::Describe(Type<GeneralDoorBehaviour>& type) {
    type.Required("latchPress", &GeneralDoorBehaviour::latchPress);
}

void GeneralDoorBehaviour::OnStart() {
    latchPress->StartedInteraction.Add(this, &GeneralDoorBehaviour::StartRotate);
    latchPress->StoppedInteraction.Add(this, &GeneralDoorBehaviour::StopRotate);
}

void GeneralDoorBehaviour::StartRotate() {
    PressDown(latchPress->Owner());
}

void GeneralDoorBehaviour::StopRotate() {
    SpringBack(latchPress->Owner());
}

void GeneralDoorBehaviour::PressDown(const Ref<SceneObject>& latch) {
    // Ends a spring back that may still be running, so that two tweens do not turn the latch at
    // once. `SpringBack` does the same for the press.
    Tweens::Kill(latch);
    Tweens::LocalRotate(latch, {0, 0, kLatchDegrees}, kLatchTurnSeconds);
}

void GeneralDoorBehaviour::SpringBack(const Ref<SceneObject>& latch) {
    Tweens::Kill(latch);
    Tweens::LocalRotate(latch, Vec3(0), kLatchReturnSeconds).SetEase(Ease::OutElastic);
}

}  // namespace Brackwood
