/*
 * Turns screen points into rays and asks physics what they hit. RayThrough supplies the ray for
 * each query and gives none while a menu is active, so a blocked UI makes the queries come back
 * empty. Presses from InputProcessor end in InteractionManager::SetInteractable, while short
 * releases go to CheckCameraNode, which zooms in or follows a hotspot. SelectionManager calls
 * CheckPlacable and CheckCameraNode directly to place or drop an item.
 */
#include "interaction/input/camera_raycast.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/enum_name.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/camera_node.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/interactables/zoom_interactable.h"

namespace Brackwood {

namespace {

constexpr LayerMask kNodeMask = LayerMask{1} << CameraRaycast::kNodeLayer;
// Every layer except the node layer, so a node collider in front of an object cannot take the hit.
constexpr LayerMask kRoomMask = ~kNodeMask;
constexpr float kViewTapPixels = 50;
constexpr float kViewTapSeconds = 0.2f;
// A distance between two direction vectors. For unit vectors, 0.8 allows an angle of about 47
// degrees, which is 2 * asin(0.4).
constexpr float kPlaceFacingTolerance = 0.8f;
// An upper limit for a dot product. For unit vectors, a value below -0.5 means that the ray runs
// within 60 degrees of straight against the side vector.
constexpr float kZoomFacing = -0.5f;
constexpr float kZoomFacingWithoutVector = -0.8f;

/// Empty while the UI is blocked or nothing shows the world.
std::optional<Ray> RayThrough(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (InteractionManager::IsMenuActive() || !camera) return {};
    return camera->ScreenToRay(screenPoint);
}

template <class T>
Ref<T> ComponentAt(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->GetComponent<T>() : Ref<T>();
}

Ref<InteractableBase> FarthestInteractable(const Ray& ray) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, kRoomMask);
    // Relies on the hits being sorted from near to far. Colliders without an interactable are
    // passed over, so for box, drawer, bare wall the answer is the drawer.
    for (const RaycastHit& hit : hits | std::views::reverse) {
        if (const auto interactable = ComponentAt<InteractableBase>(hit)) return interactable;
    }
    return {};
}

// False without a camera manager or a current node, on a node that is already zoomed, and during a
// cutscene.
bool CanZoom() {
    const Ref<CameraNode> node = CameraManager::instance ? CameraManager::instance->currentNode : nullptr;
    return node && !node->IsZoomedNode && !InteractionManager::IsInCutscene();
}

bool FacesCamera(const ZoomInteractable& target, const Ray& ray) {
    const Ref<CameraNode> node = target.GetComponent<CameraNode>();
    // A node on the target may replace the object's right axis as the side that has to face the
    // camera.
    const bool overridden = node && node->ShouldOverrideTransitionVector;
    const Vec3 side = overridden ? node->OverrideTransitionVector : target.Owner()->Right();
    const float limit = overridden && side == Vec3(0) ? kZoomFacingWithoutVector : kZoomFacing;
    return glm::dot(ray.direction, side) < limit;
}

bool TryZoom(const ZoomInteractable& target, const Ray& ray, bool transition) {
    if (!target.IsEnabled() || !FacesCamera(target, ray)) return false;
    // With transition false this only answers whether the zoom is possible; the camera stays where
    // it is. A target without a node also answers true and moves nothing.
    if (transition && target.myNode) {
        CameraManager::instance->SetCameraNode(target.myNode, /*overrideCheck=*/false, /*twoStepped=*/false,
                                               /*instant=*/false);
    }
    return true;
}

/// Slots do not count: an item that is dragged onto a hotspot takes its slot along.
bool IsCoveredByUI(Vec2 screenPoint) {
    // One hit outside any UIInteractable is enough to cover the point, even if a slot lies there
    // too.
    std::vector<UIHit> hits;
    UI::Raycast(screenPoint, hits);
    return std::ranges::any_of(hits,
                               [](const UIHit& hit) { return !hit.object->GetComponentInParent<UIInteractable>(); });
}

}  // namespace

void CameraRaycast::Describe(Type<CameraRaycast>& type) {
    using Self = CameraRaycast;
    type.Field("myRaycastMode", &Self::myRaycastMode)
        .Operation("SetRaycastMode", &Self::SetRaycastMode)
        .Operation("ProcessDoubleTap", &Self::ProcessDoubleTap);
}

void CameraRaycast::OnCreate() {
    instance = this;
}

void CameraRaycast::OnStart() {
    if (!InputProcessor::instance) return;
    InputProcessor::instance->onProcessClick.Add(this, &CameraRaycast::ProcessClick);
    InputProcessor::instance->onClickRelease.Add(this, &CameraRaycast::ProcessRelease);
}

void CameraRaycast::OnLateUpdate() {
    foundInteractable = {};
}

void CameraRaycast::ProcessClick(Vec2 screenPoint) {
    // Stored before any early return, because ProcessRelease must judge by the state at the press.
    // The menu may have closed by the time the finger lifts.
    pressWasBlocked = InteractionManager::IsMenuActive();
    const std::optional<Ray> ray = RayThrough(screenPoint);
    if (!ray || myRaycastMode == E_RaycastMode::Multiple || !InteractionManager::instance) return;
    if (myRaycastMode == E_RaycastMode::All) {
        // An empty result is passed on as well, since the manager has to decide on a press that
        // hit nothing.
        return InteractionManager::instance->SetInteractable(FarthestInteractable(*ray));
    }

    std::optional<RaycastHit> hit = Physics::Raycast(*ray, kRoomMask);
    // 2D colliders get their turn only when no 3D collider outside the node layer was hit. A 3D
    // hit without an interactable still ends the search.
    if (!hit) hit = Physics::Raycast2D(*ray);
    InteractionManager::instance->SetInteractable(ComponentAt<InteractableBase>(hit));
}

void CameraRaycast::ProcessRelease(Vec2 screenPoint, float duration, float distance) {
    // All conditions must hold for a view tap: 40 pixels in 0.1 seconds passes, while 50 pixels or
    // 0.2 seconds is already too much.
    if (pressWasBlocked || distance >= kViewTapPixels || duration >= kViewTapSeconds) return;
    if (InteractionManager::instance && InteractionManager::instance->IsInteracting()) return;
    CheckCameraNode(screenPoint, true);
}

Ref<InteractableBase> CameraRaycast::CheckInteractable(Vec2 screenPoint) {
    const std::optional<Ray> ray = RayThrough(screenPoint);
    if (!ray) return {};
    // Tested after the ray, so a UI that is blocked in mid-frame gives an empty answer despite an
    // earlier find. A miss is not remembered: the next call in the same frame casts again.
    if (foundInteractable || myRaycastMode == E_RaycastMode::Multiple) return foundInteractable;

    foundInteractable = myRaycastMode == E_RaycastMode::All
                            ? FarthestInteractable(*ray)
                            : ComponentAt<InteractableBase>(Physics::Raycast(*ray, kRoomMask));
    return foundInteractable;
}

std::vector<Ref<PlaceInteractable>> CameraRaycast::CheckPlacable(Vec2 screenPoint) const {
    const std::optional<Ray> ray = RayThrough(screenPoint);
    if (!ray) return {};

    // With a 2D camera manager the facing test is skipped, and each place under the point counts.
    const bool isFlat = static_cast<bool>(CameraManager::instance.As<CameraManager2D>());
    std::vector<Ref<PlaceInteractable>> places;
    for (const RaycastHit& hit : Physics::RaycastAll(*ray, kRoomMask)) {
        const auto place = ComponentAt<PlaceInteractable>(hit);
        if (!place) continue;
        // The ray is negated because a place that faces the camera points against it.
        if (isFlat || glm::distance(place->FacingVector, -ray->direction) < kPlaceFacingTolerance) {
            places.push_back(place);
        }
    }
    return places;
}

bool CameraRaycast::CheckCameraNode(Vec2 screenPoint, bool transition) {
    const std::optional<Ray> ray = RayThrough(screenPoint);
    if (!ray) return false;
    // No mask here, so zoom targets and hotspots on the node layer can be hit, and a nearer room
    // object can hide them.
    const std::optional<RaycastHit> hit = Physics::Raycast(*ray);

    const auto target = ComponentAt<ZoomInteractable>(hit);
    // A zoom target settles the answer only while zooming is allowed. Otherwise the same collider
    // may still serve as a hotspot.
    if (target && CanZoom()) return TryZoom(*target, *ray, transition);

    const auto hotspot = ComponentAt<ChangeCameraView2D>(hit);
    if (!hotspot || IsCoveredByUI(screenPoint)) return false;
    // Listeners hear of the interaction before the camera is told to change its view.
    hotspot->StartedInteraction.Raise(hotspot);
    CameraManager2D::instance->SetCameraNode(hotspot->view, hotspot->direction, true);
    // False even though the hotspot was followed, because true is kept for zoom targets.
    return false;
}

void CameraRaycast::ProcessDoubleTap(Vec2 screenPoint) {
    const std::optional<Ray> ray = RayThrough(screenPoint);
    if (!ray) return;
    // Tests the node layer alone, so room objects in front of a zoom target do not block a double
    // tap.
    const auto target = ComponentAt<ZoomInteractable>(Physics::Raycast(*ray, kNodeMask));
    Log::Info("{}", NameOf(InteractionManager::instance->GetInteractionMode()));
    if (target && CanZoom()) TryZoom(*target, *ray, true);
}

}  // namespace Brackwood
