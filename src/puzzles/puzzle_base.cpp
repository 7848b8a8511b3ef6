/*
 * Keeps a puzzle's step and state, and finishes it once all its interactables are finished. Each
 * part listened to reports its completion, and the whole list is then checked again.
 * SetCurrentPuzzleStep tells the serializer and the listeners of a new step, DoPuzzleSteps replays
 * the steps already reached, and values from a file are checked with a warning for those that do
 * not fit.
 */
#include "puzzles/puzzle_base.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "interaction/interactables/interactable_base.h"
#include "state/serializer.h"

namespace Brackwood {

void PuzzleBase::Describe(Type<PuzzleBase>& type) {
    using Self = PuzzleBase;
    type.Field("interactables", &Self::interactables)
        .Field("IsFinished", &Self::IsFinished)
        .Field("Id", &Self::Id)
        .Operation("SetCurrentPuzzleStep", &Self::SetCurrentPuzzleStep)
        .Operation("DoPuzzleSteps", &Self::DoPuzzleSteps)
        .Operation("CheckComplete", &Self::CheckComplete);
}

std::string PuzzleBase::FindFault() const {
    return std::ranges::count(interactables, Ref<InteractableBase>()) > 0 ? "interactables has an empty entry" : "";
}

void PuzzleBase::SetCurrentPuzzleStep(int step) {
    if (step == currentPuzzleStep) return;
    // The new step is stored first, so the serializer and the listeners already find it in place.
    const int previous = std::exchange(currentPuzzleStep, step);
    if (Serializer::instance) Serializer::instance->CheckUpdatePuzzle();
    OnPuzzleStepChanged.Raise(this, previous, step);
}

int PuzzleBase::LastPuzzleStep() const {
    // A puzzle without step methods sets no upper limit on its step.
    return puzzleStepMethods.empty() ? INT_MAX : static_cast<int>(puzzleStepMethods.size());
}

int PuzzleBase::StepFromFile(int step, std::string_view reader) const {
    // The last step equals the number of methods. With three of them, 5 becomes 3 and -1 becomes
    // 0.
    const int kept = std::clamp(step, 0, LastPuzzleStep());
    if (kept != step)
        Log::Warning("{}: Puzzle '{}' has no step {}; it takes step {}.", reader, Id.empty() ? Owner()->Name() : Id,
                     step, kept);
    return kept;
}

bool PuzzleBase::IsStateFromFile(int state, std::string_view reader) const {
    // Relies on kNeverEnabled being the lowest state and kComplete the highest.
    if (state >= kNeverEnabled && state <= kComplete) return true;
    Log::Warning("{}: Puzzle '{}' has no state {}; it keeps state {}.", reader, Id.empty() ? Owner()->Name() : Id,
                 state, myCurrentState);
    return false;
}

void PuzzleBase::DoPuzzleSteps() {
    // The step is the number of methods to run: at step 2 of 3, methods 0 and 1 run. The limit
    // matters for a puzzle without methods, whose step may be any number.
    const int reached = std::min(currentPuzzleStep, static_cast<int>(puzzleStepMethods.size()));
    for (int step = 0; step < reached; ++step) puzzleStepMethods[step]();
}

void PuzzleBase::InteractableCompleted(bool /*isFinished*/, Ref<InteractableBase> /*interactable*/) {
    CheckComplete();
}

void PuzzleBase::CheckComplete() {
    // Entries are read without a null test, which is why FindFault reports empty ones. An empty
    // list counts as complete.
    if (std::ranges::any_of(interactables, [](const auto& part) { return !part->IsFinished; })) return;
    IsFinished = true;
    // Listeners find IsFinished already true, while myCurrentState changes only after they have
    // run.
    onPuzzleComplete.Raise(true, this);
    myCurrentState = kComplete;
}

void PuzzleBase::OnCreate() {
    // An Id that is already set is kept; one drawn here is new at each creation.
    if (Id.empty()) Id = Random::Guid();
}

void PuzzleBase::OnStart() {
    for (const auto& part : LiveInteractables())
        part->onInteractableComplete.Add(this, &PuzzleBase::InteractableCompleted);
}

void PuzzleBase::OnEnable() {
    myCurrentState = kEnabled;
}

void PuzzleBase::OnDisable() {
    for (const auto& part : LiveInteractables()) part->SetEnabled(false);
}

void PuzzleBase::OnDestroy() {
    for (const auto& part : LiveInteractables())
        part->onInteractableComplete.Remove(this, &PuzzleBase::InteractableCompleted);
}

std::vector<Ref<InteractableBase>> PuzzleBase::LiveInteractables() const {
    // Works on a copy, so interactables keeps its inactive parts, which CheckComplete still has to
    // count.
    auto live = interactables;
    std::erase_if(live, [](const auto& part) { return !part || !part->IsActiveAndEnabled(); });
    return live;
}

}  // namespace Brackwood
