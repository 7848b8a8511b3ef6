#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brackwood {

class InteractableBase;
class ItemDefinitionSO;
class PlaceInteractable;

/// Six candles that stay lit only when they are lit in order.
class D1AChandelierPuzzle : public Component {
public:
    static void Describe(Type<D1AChandelierPuzzle>& type);

    std::string FindFault() const override;

    /// In the order of lighting, as are the flames.
    std::vector<Ref<PlaceInteractable>> candlePlaceInteractables;
    std::vector<Ref<SceneObject>> flames;
    std::vector<Ref<SceneObject>> zoomedOutFlames;
    Ref<ItemDefinitionSO> chandelierState;
    Event<> onPuzzleComplete;

private:
    void OnStart() override;

    void CheckCandle(bool isFinished, Ref<InteractableBase> interactable);
    void DimLight(int holder);
    void ResetCandle(int holder);
    void CompletePuzzle();

    /// The holder to be lit next.
    int candleIndex = 0;
};

}  // namespace Brackwood
