#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ChangeCameraView2D;
class ItemDefinitionSO;
class TalkInteractable;

/// The maid's afternoon: clean floors earn the brush, clean paintings the candle, and the chandelier opens the door.
class D1ACompletePuzzle : public Component {
public:
    static void Describe(Type<D1ACompletePuzzle>& type);

    /// She leaves, and the door can be entered, at the next change of view.
    void RemoveAfterZoom();

    Ref<ItemDefinitionSO> floorKitchen;
    Ref<ItemDefinitionSO> floorHallway;
    Ref<ItemDefinitionSO> floorBertholdHallway;
    Ref<ItemDefinitionSO> chandelier;
    Ref<ItemDefinitionSO> hallwayCandle;
    Ref<ItemDefinitionSO> bertholdCandle;
    Ref<ItemDefinitionSO> painting1;
    Ref<ItemDefinitionSO> painting2;
    Ref<ItemDefinitionSO> painting3;
    Ref<TalkInteractable> maid;
    Ref<SceneObject> armDown;
    Ref<SceneObject> brushArm;
    Ref<SceneObject> candleArm;
    Ref<SceneObject> maidHallway;
    Ref<ChangeCameraView2D> doorView;
    Ref<SceneObject> closedDoor;
    Ref<SceneObject> door;

private:
    using Handler = void (D1ACompletePuzzle::*)();

    void OnStart() override;

    void CheckComplete();
    void FloorsDone();
    void GiveBrush();
    void ResetArm();
    void CandleReady();
    void GiveCandle();
    void ResetArmAgain();
    void RemoveMaid();

    void Offer(int progression, Handler give);
    void HoldOut(const Ref<SceneObject>& arm, Handler give, Handler taken);
    void Lower(const Ref<SceneObject>& arm, int progression);

    bool brushActivated = false;
    bool candleActivated = false;
};

}  // namespace Brackwood
