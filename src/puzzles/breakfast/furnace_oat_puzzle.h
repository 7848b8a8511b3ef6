#pragma once

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class ItemDefinitionSO;
class PlaceInteractable;

/// The stove, which turns a fire, oats, milk and sugar into porridge, whatever their order.
class FurnaceOatPuzzle : public PuzzleBase {
public:
    static void Describe(Type<FurnaceOatPuzzle>& type);

    void SetCompleteWithDelay();

    Ref<PlaceInteractable> woodPlace;
    Ref<PlaceInteractable> matchPlace;
    Ref<PlaceInteractable> potPlace;
    Ref<PlaceInteractable> oatPlace;
    Ref<PlaceInteractable> milkPlace;
    Ref<PlaceInteractable> sugarPlace;
    Ref<ItemDefinitionSO> pickUpDonePot;
    Ref<ItemDefinitionSO> preparedPot;
    Ref<ItemDefinitionSO> oatItem;
    Ref<ItemDefinitionSO> fireItem;
    Ref<ItemDefinitionSO> milkItem;
    Ref<ItemDefinitionSO> sugarItem;
    /// The scene shows it; the puzzle leaves it alone.
    Ref<SceneObject> smokeObject;

private:
    void OnStart() override;
    void WoodPlaced() { woodIsPlaced = true; }
    void PotPlaced() { potPlaced = true; }
    void MatchPlaced();
    void OatPlaced();
    void MilkPlaced();
    void SugarPlaced();
    /// Hides the base's, which goes by `interactables`.
    void CheckComplete();
    Routine Cook();
    void DataLoaded();

    bool woodIsPlaced = false;
    bool woodIsOnFire = false;
    bool potPlaced = false;
    bool oatPlaced = false;
    bool milkPlaced = false;
    bool sugarPlaced = false;
    bool done = false;
};

}  // namespace Brackwood
