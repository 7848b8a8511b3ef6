/*
 * Holds the state of one camera stop and poses its first child at the node's rotation. Selecting
 * the node subscribes it to the input events, which then keep `isDragging` up to date; deselecting
 * removes those subscriptions. The node's box collider follows the component, going off when it is
 * disabled and, if the settings allow, on again when it is enabled.
 */
#include "interaction/camera/camera_node.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"

namespace Brackwood {

void CameraNode::Describe(Type<CameraNode>& type) {
    using Self = CameraNode;
    // `currentRotation`, `isDragging`, `currentDragSpeed` and `rotationChild` are left out: they
    // are working state that the methods below fill in.
    type.Field("MyCameraMode", &Self::MyCameraMode)
        .Field("InitialRotation", &Self::InitialRotation)
        .Field("IsZoomedNode", &Self::IsZoomedNode)
        .Field("IsSelected", &Self::IsSelected)
        .Field("ReactivateCollider", &Self::ReactivateCollider)
        .Field("ShouldOverrideTransitionVector", &Self::ShouldOverrideTransitionVector)
        .Field("OverrideTransitionVector", &Self::OverrideTransitionVector)
        .Field("Offset", &Self::Offset)
        .Field("previousNode", &Self::previousNode)
        .Field("speedFactor", &Self::speedFactor)
        .Field("MinimumRotation", &Self::MinimumRotation)
        .Field("MaximumRotation", &Self::MaximumRotation)
        .Field("IsBaseNode", &Self::IsBaseNode)
        .Field("IsTopNode", &Self::IsTopNode)
        .Field("zoomLevel", &Self::zoomLevel)
        .Field("MinimumDisplacement", &Self::MinimumDisplacement)
        .Field("MaximumDisplacement", &Self::MaximumDisplacement)
        .Field("displaceSpeed", &Self::displaceSpeed)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("dragSpeed", &Self::dragSpeed)
        .Field("offsetRatio", &Self::offsetRatio)
        .Field("RotateAfterDeselecting", &Self::RotateAfterDeselecting)
        .Field("canBreakTransition", &Self::canBreakTransition)
        .Operation("ResetRotation", &Self::ResetRotation)
        .Operation("SetSelected", &Self::SetSelected)
        .Operation("RotateRemote", &Self::RotateRemote);
}

void CameraNode::OnEnable() {
    const auto collider = GetComponent<BoxCollider>();
    // With `ReactivateCollider` off, enabling leaves the collider as it is, so one that OnDisable
    // switched off stays off until other code turns it on.
    if (collider && ReactivateCollider) collider->SetEnabled(true);
}

void CameraNode::OnDisable() {
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
}

void CameraNode::OnStart() {
    rotationChild = FirstChild();
    ResetRotation();
}

Ref<SceneObject> CameraNode::FirstChild() const {
    return Owner()->ChildCount() > 0 ? Owner()->Child(0) : nullptr;
}

void CameraNode::ResetRotation() {
    currentRotation = Vec3(InitialRotation, 0);
    // ResetRotation is also a registered operation and may run before OnStart has found the child.
    if (!rotationChild) rotationChild = FirstChild();
    if (rotationChild) rotationChild->SetLocalEulerAngles(currentRotation);
}

// Listeners hear whether the node really listens, not just what was asked: with `selected` true
// but no input processor or interaction manager, `IsSelected` becomes true and the event carries
// false.
void CameraNode::SetSelected(bool selected) {
    IsSelected = selected;
    currentDragSpeed = Vec2(0);
    const Ref<InputProcessor> input = InputProcessor::instance;
    const Ref<InteractionManager> manager = InteractionManager::instance;
    const bool listens = selected && input && manager;
    onNodeSelected.Raise(listens, this);

    // Removing before adding keeps a node that is selected twice from being subscribed twice, and
    // makes deselecting the same path cut short.
    if (manager) manager->onActionDetermined.RemoveAll(this);
    if (input) input->onClickRelease.RemoveAll(this);
    if (!listens) return;
    manager->onActionDetermined.Add(this, &CameraNode::ActionDetermined);
    input->onClickRelease.Add(this, &CameraNode::ClickRelease);
}

void CameraNode::ActionDetermined(E_Action action, Ref<InteractableBase> /*interactable*/) {
    // An action other than Rotate ends the drag; a new Rotate starts from zero speed.
    isDragging = action == E_Action::Rotate;
    if (isDragging) currentDragSpeed = Vec2(0);
}

void CameraNode::ClickRelease() {
    isDragging = false;
}

void CameraNode::RotateRemote(Vec2 /*axis*/) {
    const Ref<SceneObject> child = FirstChild();
    if (MyCameraMode != E_CameraMode::Pivot || !child) return;
    Vec3 angles = child->LocalEulerAngles();
    // Each call halves what is left on each axis: from 10 degrees towards 30 the child goes to 20,
    // then 25. The angles are read from the child again each time, so repeated calls close in on
    // `currentRotation`.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], currentRotation[axis]) / 2;
    child->SetLocalEulerAngles(angles);
}

}  // namespace Brackwood
