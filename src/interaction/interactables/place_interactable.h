#pragma once

#include "engine/animation/curve.h"
#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

class CameraNode;
class ItemDefinitionSO;
class PickUpInteractable;
class Renderer;

/// A spot in the room on which one kind of inventory item can be used.
class PlaceInteractable : public InteractableBase {
public:
    static void Describe(Type<PlaceInteractable>& type);

    /// A place is not pressed, only dropped on.
    void Interact(Vec2 /*position*/) override {}
    virtual void PlaceObject(Ref<InteractableBase> interactable);

    /// By item definition when both have one, else by name. Never an empty pick-up.
    bool Accepts(const Ref<PickUpInteractable>& pickUp) const;
    Ref<ItemDefinitionSO> RequiredItem() const { return requiredItem; }
    void DisableReuse(bool holdToPlaceStatus);

    Ref<ItemDefinitionSO> requiredItem;
    std::string ObjectName;
    /// The item stays in the inventory.
    bool reuse = false;
    bool multiplePlace = false;
    /// Holding the item over the place is enough.
    bool canHoldToPlace = false;
    bool KeepSelected = false;

    std::vector<Ref<InteractableBase>> InteractablesToEnable;
    std::vector<Ref<Renderer>> RenderersToEnable;
    bool TakeOverSprite = false;
    bool DisableColliderOnPlace = false;

    /// Moves by `placeVector` times `placeCurve`, over `placeTimer` seconds.
    bool isAnimated = false;
    Curve placeCurve;
    Vec3 placeVector{0};
    float placeTimer = 0;

    Ref<CameraNode> zoomedNode;
    Vec3 FacingVector{0};

    /// What was placed and left the inventory.
    Ref<PickUpInteractable> item;

private:
    void ShowPlaced(const Ref<PickUpInteractable>& pickUp);
    Routine PlayPlaceMotion();
    void MoveToZoomedNode();

    RoutineHandle placeMotion;
    Vec3 restPosition{0};
};

}  // namespace Brackwood
