#pragma once

#include "engine/animation/curve.h"
#include "interaction/interactables/drag_interactable.h"

namespace Brackwood {

/// A thing in the room that one press lifts and the next selects. It vanishes when a place is handed it.
class InsidePickUpInteractable : public DragInteractable {
public:
    static void Describe(Type<InsidePickUpInteractable>& type);

    void Interact(Vec2 position) override;
    /// The lift outlasts the press, so this raises nothing.
    void StopInteraction(Vec2 position) override;
    virtual void PlacedObject();

    /// Shapes the setting down, over 0..1.
    Curve curve;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ProcessClick();
    void ReleaseClick();

    Vec3 initialPosition{0};
    bool selected = false;
    float lerpValue = 1;
};

}  // namespace Brackwood
