#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class ClampAreaDragInteractable;
class InteractableBase;
class ItemDefinitionSO;
class TalkInteractable;

/// Five garments are dragged from the wardrobe onto Berthold; with them and both shoes on, he is dressed.
class BertholdClothingPuzzle : public PuzzleBase {
public:
    static void Describe(Type<BertholdClothingPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    /// Until this is called he refuses every garment.
    void Activate();
    void DisableTalk();

    std::string FindFault() const override;

    Ref<ClampAreaDragInteractable> pantsDrag, shirtDrag, hatDrag, tieDrag, jacketDrag;
    /// The garments' items, in the order above.
    std::vector<Ref<ItemDefinitionSO>> clothingSO;
    Ref<SceneObject> pantsMirror, shirtMirror, hatMirror, tieMirror, jacketMirror;
    /// The local x of each mirror image while its garment hangs at the start and at the end of its rail.
    Vec2 minMaxPositionPants{0}, minMaxPositionShirt{0}, minMaxPositionHat{0}, minMaxPositionTie{0},
        minMaxPositionJacket{0};
    Ref<SceneObject> exercise1, exercise2, exercise3;
    Ref<TalkInteractable> bertholdTalk;
    Ref<ItemDefinitionSO> shoeLeft, shoeRight;

private:
    struct Garment {
        Ref<ClampAreaDragInteractable> drag;
        Ref<ItemDefinitionSO> item;
        Ref<SceneObject> mirror;
        Vec2 mirrorRun;
    };

    void OnStart() override;
    const Garment& GarmentOf(const Ref<InteractableBase>& clothing) const;
    Routine AskForClothes();
    void SetTalkReachable(bool reachable) const;
    void UpdateRendering(Ref<InteractableBase> clothing);
    void CheckPlace(Ref<InteractableBase> clothing);
    void ShoeLeft_OnStateChanged() { CheckDressed(); }
    void CheckDressed() const;
    void LoadStep1();
    void DataLoaded();

    std::vector<Garment> clothingItems;
    bool readyToBePlaced = false;
};

}  // namespace Brackwood
