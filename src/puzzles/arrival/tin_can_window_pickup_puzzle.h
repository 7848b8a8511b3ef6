#pragma once

#include "puzzles/arrival/window_mirror_puzzle.h"

namespace Brackwood {

class ItemDefinitionSO;

/// A sash with something behind it, which opens by itself once a story item has come far enough.
class TinCanWindowPickupPuzzle : public WindowMirrorPuzzle {
public:
    static void Describe(Type<TinCanWindowPickupPuzzle>& type);

    /// May be left empty.
    Ref<ItemDefinitionSO> earlobe;

private:
    void OnStart() override;
    void Earlobe_OnStateChanged();
};

}  // namespace Brackwood
