#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

class CameraNode;

/// Something to move close to, for a camera that goes from node to node.
class ZoomInteractable : public InteractableBase {
public:
    static void Describe(Type<ZoomInteractable>& type);

    Ref<CameraNode> GetCameraNode() const { return myNode; }
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool selected) { isSelected = selected; }

    /// Left empty, it is the node on the same object.
    Ref<CameraNode> myNode;

protected:
    void OnStart() override;

private:
    void MyNodeSelected(bool selected, Ref<CameraNode> node);

    bool isSelected = false;
};

}  // namespace Brackwood
