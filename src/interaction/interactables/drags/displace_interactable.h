#pragma once

#include "engine/tween/tween.h"
#include "interaction/interactables/drags/rail_drag.h"

namespace Brackwood {

class SpriteRenderer;

/// A sliding door or drawer, which is finished when it comes near `goalValue`.
class DisplaceInteractable : public RailDrag {
public:
    static void Describe(Type<DisplaceInteractable>& type);

    void ResetDisplacement() { lerpValue = currentValue = 0; }
    /// A later snap drops the callback of an earlier one.
    void SnapTo01(float tNormalized, std::function<void()> onComplete);

    float goalValue = 0;
    bool turnOffCollider = false;

private:
    void OnUpdate() override;
    void Finish();
    void ShowValue(float value);

    Tween snapTween;
};

/// A card that slides sideways, and is drawn above its neighbours while it is held.
class DisplaceSwapInteractable : public RailDrag {
public:
    static void Describe(Type<DisplaceSwapInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    std::vector<Ref<SpriteRenderer>> renderersToIncreaseDrawOrder;
    int drawOrderIncrease = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void MeasureValue();
    void ShiftDrawOrder(int by) const;
};

/// A loose thing that is pushed about, springs back onto its rail, and may be dropped on a place of its name.
class AreaDisplaceInteractable : public RailDrag {
public:
    static void Describe(Type<AreaDisplaceInteractable>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;
    void SetCanBePlaced(bool value) { canBePlaced = value; }

    /// Units across and down for one screen of travel. It takes the place of the rail's single speed.
    Vec2 openSpeed{12, 8};
    Ref<SceneObject> mirroredTransform;
    std::vector<Ref<AreaDisplaceInteractable>> otherAreaDisplacers;
    bool canBePlaced = false;
    std::string placeName;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool DropOnPlaces(Vec2 position);

    Vec3 targetDragPosition{0};
    Vec3 currentDragPosition{0};
};

}  // namespace Brackwood
