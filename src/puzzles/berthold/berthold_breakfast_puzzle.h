#pragma once

#include "engine/core/event.h"
#include "puzzles/puzzle_base.h"

namespace Brackwood {

class Camera2DView;
class FeedInteractionDrag;
class ItemDefinitionSO;
class PickUp2DInteractable;
class TalkInteractable;

/// Follows the porridge through milk, berries, the bug and the spoon, and lets the feeding begin when all is ready.
class BertholdBreakfastPuzzle : public PuzzleBase {
public:
    static void Describe(Type<BertholdBreakfastPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    void OnMilkPlaced();
    void OnBerriesPlaced();
    void OnSpoonPlaced();
    void BugRemovedFromBreakfast();
    /// For a spoon that is laid after the bug has gone.
    void SpoonDropped();

    /// The hotspot that leads to the bowl. Its parent is hidden and shown with it.
    Ref<SceneObject> changeCameraViewGO;
    /// Raised again by a load.
    Event<> onBugRemoved;
    Ref<Camera2DView> bertholdFaceView;
    Ref<TalkInteractable> bertholdTalkInteractable;
    /// The milk.
    Ref<ItemDefinitionSO> breakfastItem;
    Ref<ItemDefinitionSO> berryItem;
    Ref<ItemDefinitionSO> spoonItem;
    Ref<PickUp2DInteractable> breakfastPickup;
    /// It starts switched off.
    Ref<FeedInteractionDrag> spoon;
    /// The talk's own item.
    Ref<ItemDefinitionSO> bertholdTalkSO;

private:
    void OnStart() override;
    void BreakfastIitem_OnStateChanged();
    void BerryItem_OnStateChanged();
    void SpoonItem_OnStateChanged();
    void CompleteBreakfast();
    void EnableClick();
    Routine ShowHotspotNextFrame();
    void Serve();
    void ShowFeedmeText(Ref<Camera2DView> view);
    void EnableSpoonIfAsked() const;
    void LoadStep1();
    void DataLoaded();

    bool berriesPlaced = false;
    bool milkPlaced = false;
};

}  // namespace Brackwood
