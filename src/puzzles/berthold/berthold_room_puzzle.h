#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class AudioSource;
class Camera2DView;
class ChangeCameraView2D;
class ClockInteractable;
class FeedInteractionDrag;
class InteractableBase;
class ItemDefinitionSO;
class LinearDragInteractable;
class ScaleDragInteractable;
class TalkInteractable;

/// The spine of Berthold's morning: he wakes, gets up once he is fed, and sends the player to the window when dressed.
class BertholdRoomPuzzle : public PuzzleBase {
public:
    static void Describe(Type<BertholdRoomPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    /// He is fully dressed.
    void ClothesAdded();
    /// Counts one garment, for a scene without a clothing puzzle.
    void AddedClothes();
    /// From now on the window leads to the view of the drive.
    void ChangeWindowView();
    /// Draws the curtain back as the player left it before a continue, and lets the alarm wake him again.
    void RestoreCurtain();

    Ref<ScaleDragInteractable> curtainOpenInteractable;
    Ref<ClockInteractable> clockInteractable;
    Ref<SceneObject> layingBerthold;
    Ref<SceneObject> sittingBerthold;
    Ref<SceneObject> standingBerthold;
    Ref<SceneObject> standingBertholdZoomed;
    Ref<ChangeCameraView2D> bedView;
    Ref<Camera2DView> bertholdFaceView;
    Ref<FeedInteractionDrag> feedInteractable;
    /// It and its collider start switched off.
    Ref<TalkInteractable> clothedBerthold;
    Ref<ChangeCameraView2D> windowViewChanger;
    Ref<Camera2DView> lookOutsideView;
    Ref<AudioSource> snoreSource;
    Ref<LinearDragInteractable> windowDrag;
    /// Optional: keeps whether the curtain was last let go open (state 1) or drawn (0), so that a continue keeps it.
    Ref<ItemDefinitionSO> curtainItem;

private:
    void OnStart() override;
    void DoneCurtainDragging();
    void ClockWentOff();
    void Wake();
    void BertholdDoneEating(bool completed, Ref<InteractableBase> spoon);
    void AwaitFarewell();
    void LoadStep1();
    void LoadStep2() { AwaitFarewell(); }

    bool curtainReady = false;
    int clothingCount = 0;
};

}  // namespace Brackwood
