#pragma once

#include "engine/localisation/localised_string.h"
#include "puzzles/puzzle_base.h"

namespace Brackwood {

class AudioClip;
class Camera2DView;
class ChangeCameraView2D;
class ItemDefinitionSO;
class PickUp2DInteractable;
class TalkInteractable;

/// The maid's morning visit: she holds out a feather, and after her last line a card opens the house.
class MaidPuzzle : public PuzzleBase {
public:
    static void Describe(Type<MaidPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    void RemoveFeather();

    Ref<TalkInteractable> maidTalk;
    // Her arm in the close view, and in the hall.
    Ref<SceneObject> armdDown;
    Ref<SceneObject> armdUp;
    Ref<SceneObject> armdDownSmall;
    Ref<SceneObject> armdUpSmall;
    Ref<SceneObject> maidObject;
    Ref<ChangeCameraView2D> closedDoor;
    Ref<ChangeCameraView2D> closedKitchenDoor;
    /// The card finds it by its name alone.
    Ref<Camera2DView> hallWayView;
    Ref<Camera2DView> maidView;
    Ref<PickUp2DInteractable> featherPickup;
    Ref<ItemDefinitionSO> feather;
    Ref<PickUp2DInteractable> featherInkPickup;
    LocalisedString preparingBreakfastText;
    Ref<AudioClip> preparingBreakfastTitleFrameSound;

private:
    void OnStart() override;
    void MaidTalked();
    void ArmDown() { SetArmRaised(false); }
    void SetArmRaised(bool raised);
    void SetDoorsOpen(bool open);
    void CheckProgress(int index);
    void MaidStartedTalking();
    void FarewellCutShort();
    void MaidStageDone();
    Routine EndVisit();
    void LoadStep1();
    void DataLoaded();

    bool showedIntro = false;
};

}  // namespace Brackwood
