/*
 * Reacts to the view changes that CameraManager2D announces. One component moves its object, and
 * the other two compare the new view with their own and pass a match on as an event. Each
 * subscribes in OnStart, so the manager's instance has to be set before then, and RemoveAll(this)
 * ends the subscription.
 */
#include "interaction/camera/view_listeners.h"

#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

constexpr int kRazorTaken = 1;

}  // namespace

void FollowCameraOnViewChanged::Describe(Type<FollowCameraOnViewChanged>& type) {
    type.Field("offset", &FollowCameraOnViewChanged::offset);
}

void FollowCameraOnViewChanged::OnStart() {
    // Without a 2D camera manager the component stays idle, and HandleViewChanged can count on an
    // instance.
    if (!CameraManager2D::instance) return;
    CameraManager2D::instance->onViewChanged.Add(this, &FollowCameraOnViewChanged::HandleViewChanged);
}

void FollowCameraOnViewChanged::OnDisable() {
    if (CameraManager2D::instance) CameraManager2D::instance->onViewChanged.RemoveAll(this);
}

void FollowCameraOnViewChanged::HandleViewChanged() {
    // With the manager at (10, 0, -5) and an offset of (0, 2, 5), the object lands at (10, 2, 0).
    Owner()->SetPosition(CameraManager2D::instance->Owner()->LocalPosition() + offset);
}

void OnViewChangedEvent::Describe(Type<OnViewChangedEvent>& type) {
    using Self = OnViewChangedEvent;
    type.Required("camera2DView", &Self::camera2DView).Bindable("onViewChanged", &Self::onViewChanged);
}

void OnViewChangedEvent::OnStart() {
    CameraManager2D::instance->onViewChanged.Add(this, &OnViewChangedEvent::OnViewChanged);
}

void OnViewChangedEvent::OnViewChanged(Ref<Camera2DView> view) {
    if (view == camera2DView) onViewChanged.Raise();
}

void OnViewChangedMorningEvent::Describe(Type<OnViewChangedMorningEvent>& type) {
    using Self = OnViewChangedMorningEvent;
    type.Required("camera2DView", &Self::camera2DView)
        .Required("razor", &Self::razor)
        .Bindable("onViewChanged", &Self::onViewChanged);
}

void OnViewChangedMorningEvent::OnStart() {
    CameraManager2D::instance->onViewChanged.Add(this, &OnViewChangedMorningEvent::OnViewChanged);
    Serializer::instance->onDataLoaded.Add(this, &OnViewChangedMorningEvent::DataLoaded);
}

void OnViewChangedMorningEvent::OnViewChanged(Ref<Camera2DView> view) {
    if (view != camera2DView) return;
    onViewChanged.Raise();
    // Unsubscribing after the first match is what makes the event a one-time one; other views
    // return earlier and leave the subscription in place.
    StopListening();
}

void OnViewChangedMorningEvent::DataLoaded() {
    // Runs after each load. A razor already in this state ends the listening before a matching
    // view can raise the event.
    if (razor->CurrentStateIndex() == kRazorTaken) StopListening();
}

void OnViewChangedMorningEvent::StopListening() {
    CameraManager2D::instance->onViewChanged.RemoveAll(this);
}

}  // namespace Brackwood
