#pragma once

#include "interaction/camera/camera_2d_view.h"

namespace Brackwood {

class CameraNode;

/// What any camera can be asked to do. Scenes use `CameraManager2D`.
class CameraManager : public Component {
public:
    static void Describe(Type<CameraManager>& type);
    static inline Ref<CameraManager> instance;

    virtual void SetCameraNode(Ref<CameraNode>, bool /*overrideCheck*/, bool /*twoStepped*/, bool /*instant*/) {}
    virtual void SetCameraNode(Ref<Camera2DView>, E_ViewDirection, bool /*immediately*/) {}
    /// Steps back.
    virtual void MoveToBaseNode(bool /*overrideCheck*/) {}
    virtual Ref<CameraNode> GetZoomNode() const { return {}; }

    Ref<CameraNode> baseNode;
    Ref<CameraNode> currentNode;

protected:
    void OnCreate() override;
};

}  // namespace Brackwood
