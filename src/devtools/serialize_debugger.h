#pragma once

#include "engine/core/component.h"
#include "engine/platform/key.h"

namespace Brackwood {

class TitleFrameUIManager;

/// The testers' keys that write the save and continue from it. It outlives scenes.
class SerializeDebugger : public Component {
public:
    static void Describe(Type<SerializeDebugger>& type);
    static inline Ref<SerializeDebugger> instance;

    void QuickSave();
    void QuickLoad();
    /// As the start screen continues, where there is a title frame to do it behind. Needs a working save service.
    void RequestSmoothContinue();
    /// False when there is no save to continue from.
    static bool TryStartContinueStyleLoad(TitleFrameUIManager& titleManager);

    bool debugHotkeysEnabled = true;
    Key quickSaveKey = Key::F5;
    Key quickLoadKey = Key::F6;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ApplyPendingQuickLoad();
};

}  // namespace Brackwood
