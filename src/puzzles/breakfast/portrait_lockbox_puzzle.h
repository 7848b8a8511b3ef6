#pragma once

#include <vector>

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class ItemDefinitionSO;
class LinearIndexDragInteractable;
class PickUp2DInteractable;

/// The box under the portraits: one code on its three sliders gives the sugar, and another opens a secret hatch.
class PortraitLockboxPuzzle : public PuzzleBase {
public:
    static void Describe(Type<PortraitLockboxPuzzle>& type);

    void OpenSugar();
    void OpenSecret();
    std::string FindFault() const override;

    Ref<LinearIndexDragInteractable> leftSlider;
    Ref<LinearIndexDragInteractable> middleSlider;
    Ref<LinearIndexDragInteractable> rightSlider;
    Ref<ItemDefinitionSO> box;
    Ref<ItemDefinitionSO> crow;
    Ref<PickUp2DInteractable> sugar;
    /// Carries the sound of the secret.
    Ref<SceneObject> hatch;
    // From left to right.
    std::vector<int> sugarCode{1, 2, 4};
    std::vector<int> eggCode{8, 2, 7};
    bool sugarOpened = false;

private:
    void OnStart() override;
    std::vector<Ref<LinearIndexDragInteractable>> Sliders() const;
    void CheckCode();
    void DataLoaded();
};

}  // namespace Brackwood
