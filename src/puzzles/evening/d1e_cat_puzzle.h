#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ButtonInteractable;
class ItemDefinitionSO;

/// The cat, which brings up what it has swallowed at the third press.
class D1ECatPuzzle : public Component {
public:
    static void Describe(Type<D1ECatPuzzle>& type);

    Ref<ButtonInteractable> pukeInteractable;
    Ref<ItemDefinitionSO> pukeItem;

private:
    void OnStart() override;
    void CatPuke();

    int pukeCount = 0;
};

}  // namespace Brackwood
