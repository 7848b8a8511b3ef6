#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/replay/replay_log.h"
#include "engine/core/component.h"

namespace Brackwood {

class ItemDefinitionSO;
class PuzzleBase;

/// Hears every change of the scene's items and puzzle steps, and words it as a step of a replay log.
class StateWatcher : public Component {
public:
    static void Describe(Type<StateWatcher>& type);

    bool includeInactive = true;
    bool autoRescanOnSceneLoaded = true;
    Color headerColor{1, 0.85f, 0.2f, 1};
    Color stateColor{0.45f, 0.85f, 1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool WatchesItems() const = 0;
    virtual bool WatchesPuzzles() const = 0;
    /// The step has its message, but no time and no cause.
    virtual void OnChange(ReplayStep step) = 0;

    virtual void Subscribe();
    virtual void UnsubscribeAll();
    Include Searched() const { return includeInactive ? Include::Inactive : Include::Active; }

private:
    void Rescan();
    void StopRescanning();
    void ItemChanged(const Ref<ItemDefinitionSO>& item);
    void PuzzleChanged(const Ref<PuzzleBase>& puzzle, int previous, int current);
    std::string Message(std::string_view header, std::string_view name, std::string_view previous,
                        std::string_view current) const;

    std::vector<Ref<ItemDefinitionSO>> _itemSubscribed;
    std::vector<Ref<PuzzleBase>> _puzzlesSubscribed;
    std::map<const ItemDefinitionSO*, int> _itemLastIndex;
};

}  // namespace Brackwood
