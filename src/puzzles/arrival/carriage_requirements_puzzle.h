#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class AudioEventPlayer;
class BoxCollider;
class Camera2DView;
class ChangeCameraView2D;
class ItemDefinitionSO;
class PlaceInteractable;
class TalkInteractable;
class TweenAction;

/// The carriage waits for a carrot and a coin. With both, a press on the driver sends it off.
class CarriageRequirementsPuzzle : public PuzzleBase {
public:
    static void Describe(Type<CarriageRequirementsPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }

    Ref<PlaceInteractable> carrotPlace;
    Ref<PlaceInteractable> coinPlace;
    /// His last gesture; the carriage leaves when it ends.
    Ref<TweenAction> driverDone;
    /// What the carriage leaves behind.
    Ref<ItemDefinitionSO> barObject;
    Ref<TalkInteractable> driver;
    Ref<TweenAction> armTween;
    Ref<Camera2DView> thisView;
    Ref<Camera2DView> overView;
    Ref<SceneObject> carriageObject;
    /// The way into `thisView`.
    Ref<ChangeCameraView2D> carriageView;
    /// Keeps presses off the carriage while it leaves.
    Ref<BoxCollider> blockingCollider;
    Ref<ItemDefinitionSO> coinItem;
    Ref<ItemDefinitionSO> carrotItem;
    Ref<TweenAction> carriageTween;
    /// The scene plays it.
    Ref<AudioEventPlayer> carriageAudio;

private:
    using Self = CarriageRequirementsPuzzle;

    void OnStart() override;
    void MoveArm();
    void ViewChanged(Ref<Camera2DView> view);

    void CarrotPlaced();
    void CoinPlaced();
    void UpdateCarrotState();
    void UpdateCoinState();
    void CarriageDriverReady(bool coinCameLast);
    void ResetTalk();
    void CanPlayWhip();

    void PlayWhipAnimation();
    void PlayDoneEvent();
    void MoveCarriageZoomOut();
    void MoveCarriage();

    void LoadStep1();
    void DataLoaded();

    bool carrotPlaced = false;
    bool coinPlaced = false;
};

}  // namespace Brackwood
