#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class LinearIndexDragInteractable;

/// The candle box, which opens when its three sliders show the code.
class D1ACandleLockboxPuzzle : public Component {
public:
    static void Describe(Type<D1ACandleLockboxPuzzle>& type);

    std::string FindFault() const override;

    /// From the left.
    std::vector<Ref<LinearIndexDragInteractable>> numberDragInteractables;
    Ref<ItemDefinitionSO> candleBox;

private:
    void OnStart() override;
    void CheckSolution();
};

}  // namespace Brackwood
