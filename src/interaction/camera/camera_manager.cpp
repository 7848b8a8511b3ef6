/*
 * Exposes the base camera's nodes and step-back operation to scenes, and makes the camera created
 * last the one that `instance` refers to.
 */
#include "interaction/camera/camera_manager.h"

#include "engine/scene/type.h"
#include "interaction/camera/camera_node.h"

namespace Brackwood {

void CameraManager::Describe(Type<CameraManager>& type) {
    using Self = CameraManager;
    type.Field("baseNode", &Self::baseNode)
        .Field("currentNode", &Self::currentNode)
        .Operation("MoveToBaseNode", &Self::MoveToBaseNode);
}

void CameraManager::OnCreate() {
    instance = this;
}

}  // namespace Brackwood
