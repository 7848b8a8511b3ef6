#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class InteractableBase;
class PlaceInteractable;

/// `Single` takes the nearest hit, `All` the farthest with an interactable, and `Multiple` tests nothing.
enum class E_RaycastMode { Single, Multiple, All };
constexpr const char* EnumNames(E_RaycastMode) {
    return "Single Multiple All";
}

/// Finds what lies in the world under a screen point. It finds nothing while the UI is blocked.
class CameraRaycast : public Component {
public:
    static void Describe(Type<CameraRaycast>& type);
    static inline Ref<CameraRaycast> instance;

    /// Presses and places ignore the colliders on this layer; taps on hotspots do not.
    static constexpr int kNodeLayer = 10;

    /// Tests 3D colliders only. What it finds is the answer for the rest of the frame, whatever the point.
    Ref<InteractableBase> CheckInteractable(Vec2 screenPoint);
    /// Nearest first.
    std::vector<Ref<PlaceInteractable>> CheckPlacable(Vec2 screenPoint) const;
    /// Follows a hotspot under the point. True only for a zoom target that faces the camera.
    bool CheckCameraNode(Vec2 screenPoint, bool transition);
    void ProcessDoubleTap(Vec2 screenPoint);
    void SetRaycastMode(E_RaycastMode mode) { myRaycastMode = mode; }

    E_RaycastMode myRaycastMode = E_RaycastMode::Single;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void ProcessClick(Vec2 screenPoint);
    void ProcessRelease(Vec2 screenPoint, float duration, float distance);

    Ref<InteractableBase> foundInteractable;
    /// The release that closes a menu is no tap on the room behind it.
    bool pressWasBlocked = false;
};

}  // namespace Brackwood
