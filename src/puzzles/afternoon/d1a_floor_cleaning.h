#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class AreaDragInteractable;
class BoxCollider;
class Collider;
class D1ACompletePuzzle;
class ItemDefinitionSO;
class PickUp2DInteractable;

/// One dusty floor. The cloth wipes away what lies wholly under it, and returns to the inventory when nothing is left.
class D1AFloorCleaning : public Component {
public:
    static void Describe(Type<D1AFloorCleaning>& type);

    std::string FindFault() const override;

    std::vector<Ref<Collider>> dustParticles;
    Ref<Collider> clothCollider;
    Ref<AreaDragInteractable> clothInteractable;
    Ref<ItemDefinitionSO> floorItem;
    Ref<ItemDefinitionSO> clothItem;
    Ref<PickUp2DInteractable> cloth;
    // These two have no effect.
    Ref<D1ACompletePuzzle> completePuzze;
    Ref<BoxCollider> test;

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartedSweeping();
    void StoppedSweeping();

    bool isSweeping = false;
    std::vector<Ref<Collider>> dustParticlesToSweep;
};

}  // namespace Brackwood
