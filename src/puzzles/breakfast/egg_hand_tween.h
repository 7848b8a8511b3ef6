#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ButtonInteractable;
class ItemDefinitionSO;

/// The hand in the wall, which leaves a scroll once it has withdrawn with an egg.
class EggHandTween : public Component {
public:
    static void Describe(Type<EggHandTween>& type);

    void EggPlacedInHand() { eggPlaced = true; }
    void OnHandRetreatComplete();

    bool eggPlaced = false;
    Ref<ButtonInteractable> eggHandButtonInteractable;
    Ref<ItemDefinitionSO> secretScrollItem;
};

}  // namespace Brackwood
