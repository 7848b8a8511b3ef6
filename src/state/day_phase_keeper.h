#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class DayPhaseManager;
class ItemDefinitionSO;

/// Keeps the scene's phase in a story item, whose state index it is, so that a continue opens at the right hour.
class DayPhaseKeeper : public Component {
public:
    static void Describe(Type<DayPhaseKeeper>& type);

    Ref<DayPhaseManager> manager;
    Ref<ItemDefinitionSO> item;

private:
    void OnCreate() override;
    void OnStart() override;

    void Record();
    void Restore();
};

}  // namespace Brackwood
