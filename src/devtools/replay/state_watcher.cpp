/*
 * Listens to the items and puzzles found in the scene and passes each change to the derived class
 * as a worded step. Enabling, an applied save and, if wanted, a scene load each cause a rescan,
 * which drops all listeners and subscribes anew. A puzzle's event brings the old and new step with
 * it, but an item's event brings only the item, so the last index seen is kept for each item.
 */
#include "devtools/replay/state_watcher.h"

#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "puzzles/puzzle_base.h"
#include "state/item_representer.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

// States without a name are called by their index: with the names "Closed" and "", index 0 gives
// "Closed", index 1 "State 1" and index 4 "State 4".
std::string StateName(const ItemDefinitionSO& item, int index) {
    const auto& names = item.StateNames();
    return index < std::ssize(names) && !names[index].empty() ? names[index] : fmt::format("State {0}", index);
}

// Each channel is padded to two digits, so 255, 10, 0 becomes #FF0A00; without the padding the
// colour would come out too short. Alpha is not used.
std::string Coloured(std::string_view text, Color color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", pixel.r, pixel.g, pixel.b, text);
}

}  // namespace

void StateWatcher::Describe(Type<StateWatcher>& type) {
    using Self = StateWatcher;
    type.Field("includeInactive", &Self::includeInactive)
        .Field("autoRescanOnSceneLoaded", &Self::autoRescanOnSceneLoaded)
        .Field("headerColor", &Self::headerColor)
        .Field("stateColor", &Self::stateColor);
}

void StateWatcher::OnEnable() {
    Rescan();
    // Removing the hooks before adding them keeps each one single.
    StopRescanning();
    if (autoRescanOnSceneLoaded) Scenes::Loaded().Add(this, &StateWatcher::Rescan);
    // Applying a save drops every listener of every item.
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &StateWatcher::Rescan);
}

void StateWatcher::OnDisable() {
    StopRescanning();
    UnsubscribeAll();
}

// Both calls are virtual, so the listeners that a derived class adds are renewed too.
void StateWatcher::Rescan() {
    UnsubscribeAll();
    Subscribe();
}

// Both hooks are removed whatever autoRescanOnSceneLoaded says, as it may have been switched off
// since the hook was added.
void StateWatcher::StopRescanning() {
    Scenes::Loaded().RemoveAll(this);
    if (Serializer::instance) Serializer::instance->onDataLoaded.RemoveAll(this);
}

void StateWatcher::Subscribe() {
    if (WatchesItems()) {
        for (const auto& representer : World::FindAll<ItemRepresenter>(Searched())) {
            const Ref<ItemDefinitionSO> item = representer->ItemDefinition();
            // Several representers can share one item. emplace fails for an item already seen, so
            // it gets one listener and its changes are reported once. The index stored here is the
            // previous state for the first change.
            if (!item || !_itemLastIndex.emplace(item.Get(), item->CurrentStateIndex()).second) continue;
            item->OnStateChanged.Add(this, &StateWatcher::ItemChanged);
            _itemSubscribed.push_back(item);
        }
    }
    if (WatchesPuzzles()) {
        _puzzlesSubscribed = World::FindAll<PuzzleBase>(Searched());
        for (const auto& puzzle : _puzzlesSubscribed)
            puzzle->OnPuzzleStepChanged.Add(this, &StateWatcher::PuzzleChanged);
    }
}

void StateWatcher::UnsubscribeAll() {
    for (const auto& item : std::exchange(_itemSubscribed, {})) {
        if (item) item->OnStateChanged.RemoveAll(this);
    }
    for (const auto& puzzle : std::exchange(_puzzlesSubscribed, {})) {
        if (puzzle) puzzle->OnPuzzleStepChanged.RemoveAll(this);
    }
    // This has to be emptied with the lists: an entry left behind would make the next Subscribe
    // take its item for a repeat and add no listener.
    _itemLastIndex.clear();
}

void StateWatcher::ItemChanged(const Ref<ItemDefinitionSO>& item) {
    const int index = item->CurrentStateIndex();
    // Stores the new index and takes out the old one in a single step. With 1 stored and the item
    // now at 2, last is 1 and the entry becomes 2. An item without an entry gets the current
    // index, so it counts as unchanged.
    const int last = std::exchange(_itemLastIndex.emplace(item.Get(), index).first->second, index);
    if (index == last) return;

    ReplayStep step{.type = StepType::ItemStateChanged,
                    .itemName = item->Name(),
                    .itemPrev = StateName(*item, last),
                    .itemCurr = StateName(*item, index)};
    step.message = Message("[ITEM STATE]", step.itemName, step.itemPrev, step.itemCurr);
    OnChange(std::move(step));
}

void StateWatcher::PuzzleChanged(const Ref<PuzzleBase>& puzzle, int previous, int current) {
    // Asked again here, so that switching puzzles off silences them at once and not only at the
    // next rescan.
    if (!WatchesPuzzles()) return;
    // An earlier listener may have destroyed the puzzle.
    ReplayStep step{.type = StepType::PuzzleStepChanged,
                    .puzzleName = puzzle ? puzzle->Name() : "<null>",
                    .puzzleId = puzzle ? puzzle->Id : "",
                    .puzzlePrev = std::to_string(previous),
                    .puzzleCurr = std::to_string(current)};
    step.message = Message("[PUZZLE STEP]", step.puzzleName, step.puzzlePrev, step.puzzleCurr);
    OnChange(std::move(step));
}

// Gives, for example, "[PUZZLE STEP] Safe 1 > 2", with the header in one colour, both states in
// another and the name left plain.
std::string StateWatcher::Message(std::string_view header, std::string_view name, std::string_view previous,
                                  std::string_view current) const {
    return fmt::format("{} {} {} > {}", Coloured(header, headerColor), name, Coloured(previous, stateColor),
                       Coloured(current, stateColor));
}

}  // namespace Brackwood
