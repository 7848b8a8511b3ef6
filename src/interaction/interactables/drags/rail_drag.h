#pragma once

#include "interaction/interactables/drag_interactable.h"
#include "interaction/interactables/drags/drag_mechanics.h"

namespace Brackwood {

/// The base of the drags that the finger's travel, not its position, moves along a rail.
class RailDrag : public DragInteractable {
public:
    static void Describe(Type<RailDrag>& type);

    /// Does nothing once it is finished.
    void Interact(Vec2 position) override;
    float GetCurrentValue() const { return currentValue; }

    // Local positions.
    Vec3 currentDisplacement{0};
    Vec3 minimalDisplacement{0};
    Vec3 maximumDisplacement{0};
    /// How travel across and up the screen feeds the value.
    Vec2 moveDirection{0};
    /// Lengths of the rail for one screen of travel.
    float openSpeed = 8;
    /// Where the finger has put it, and where it is on its way there.
    float lerpValue = 0;
    float currentValue = 0;

protected:
    static constexpr float kCatchUpRate = 20;

    void OnStart() override;
    Rail GetRail() const { return {minimalDisplacement, maximumDisplacement}; }
    void AddTravel(float least = 0, float most = 1);
    /// What `currentValue` gains on `lerpValue` in this frame; a very slow frame overshoots.
    float CatchUpStep() const;
};

}  // namespace Brackwood
