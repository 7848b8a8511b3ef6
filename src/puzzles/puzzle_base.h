#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class InteractableBase;

/// A story puzzle whose step survives a save, and which replays the steps that it had reached after a load.
/// It is saved only on an active object, and found again only by a fixed `Id`.
class PuzzleBase : public Component {
public:
    using PuzzleComplete = Event<bool, Ref<PuzzleBase>>;

    /// The values of `MyCurrentState`.
    static constexpr int kNeverEnabled = 0;
    static constexpr int kEnabled = 1;
    static constexpr int kComplete = 2;

    static void Describe(Type<PuzzleBase>& type);

    int CurrentPuzzleStep() const { return currentPuzzleStep; }
    /// A change is saved at once, and then announced.
    void SetCurrentPuzzleStep(int step);
    int MyCurrentState() const { return myCurrentState; }
    void SetMyCurrentState(int state) { myCurrentState = state; }
    bool GetIsFinished() const { return IsFinished; }
    /// The highest step that a save may hold: the number of step actions, or no limit for a puzzle that has none.
    virtual int LastPuzzleStep() const;
    /// A step from a file brought into 0 to `LastPuzzleStep()`, with a warning from `reader` when it lay outside.
    int StepFromFile(int step, std::string_view reader) const;
    /// Whether a state from a file is one of the three; a warning from `reader` when it is not.
    bool IsStateFromFile(int state, std::string_view reader) const;

    /// Runs when a save has set the step, before it sets the items. Override it to call `DoPuzzleSteps`.
    virtual void Initialize() {}
    virtual void InteractableCompleted(bool isFinished, Ref<InteractableBase> interactable);
    /// Replays the actions of all steps reached.
    virtual void DoPuzzleSteps();
    /// Completes the puzzle, also once more, when none of `interactables` is unfinished.
    void CheckComplete();

    std::string FindFault() const override;

    PuzzleComplete onPuzzleComplete;
    /// The puzzle, its previous step and its new one.
    Event<Ref<PuzzleBase>, int, int> OnPuzzleStepChanged;

    std::vector<Ref<InteractableBase>> interactables;
    bool IsFinished = false;
    std::string Id;

protected:
    void OnCreate() override;
    /// Watches those of `interactables` that are shown and enabled by then.
    void OnStart() override;
    void OnEnable() override;
    /// Disables `interactables` for good.
    void OnDisable() override;
    void OnDestroy() override;

    /// Entry i replays in the scene what reaching step i + 1 did. A subclass fills it in `OnStart`.
    std::vector<std::function<void()>> puzzleStepMethods;

private:
    std::vector<Ref<InteractableBase>> LiveInteractables() const;

    int currentPuzzleStep = 0;
    int myCurrentState = kNeverEnabled;
};

}  // namespace Brackwood
