#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;

/// Uses up one of two slippers, either of which fits either foot.
class BertholdSlipperPuzzle : public Component {
public:
    static void Describe(Type<BertholdSlipperPuzzle>& type);

    void SlipperPlaced() { RemoveSlipperFromSave(); }
    /// Takes the first of the two that is carried.
    void RemoveSlipperFromSave();

    Ref<ItemDefinitionSO> cabinetSlipper;
    Ref<ItemDefinitionSO> floorSlipper;
};

}  // namespace Brackwood
