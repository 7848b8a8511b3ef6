#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

/// The base of all that is dragged: it follows the pointer in world units while the press lasts.
class DragInteractable : public InteractableBase {
public:
    static void Describe(Type<DragInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    virtual Vec2 GetCurrentPosition() const { return dragCurrentPosition; }

    /// The pointer at this object's depth. Also keeps the current drag position, unless it is zero, as the last one.
    Vec2 DetermineWorldPointerPosition();
    void Reset();

    Vec2 dragStartPosition{0};
    Vec2 dragEndPosition{0};
    Vec2 dragLastPosition{0};
    Vec2 dragCurrentPosition{0};
    /// From the pointer to the object, as of the press.
    Vec2 dragOffset{0};
    bool isBeingDragged = false;

protected:
    void OnUpdate() override;
};

}  // namespace Brackwood
