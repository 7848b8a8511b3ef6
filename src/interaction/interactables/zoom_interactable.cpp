/*
 * Ties an interactable to a camera node and follows whether that node is selected, from OnStart
 * on.
 */
#include "interaction/interactables/zoom_interactable.h"

#include "engine/scene/type.h"
#include "interaction/camera/camera_node.h"

namespace Brackwood {

void ZoomInteractable::Describe(Type<ZoomInteractable>& type) {
    type.Base<InteractableBase>().Field("myNode", &ZoomInteractable::myNode);
}

void ZoomInteractable::OnStart() {
    InteractableBase::OnStart();
    if (!myNode) myNode = GetComponent<CameraNode>();
    if (myNode) myNode->onNodeSelected.Add(this, &ZoomInteractable::MyNodeSelected);
}

void ZoomInteractable::MyNodeSelected(bool selected, Ref<CameraNode> /*node*/) {
    // The last write wins: the node's next event replaces a value given through SetIsSelected.
    isSelected = selected;
}

}  // namespace Brackwood
