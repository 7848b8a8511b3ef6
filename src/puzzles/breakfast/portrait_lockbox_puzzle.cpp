/*
 * Compares the three sliders with two codes each time one of them is let go. One code opens the
 * box and frees the sugar; the other opens the crow and sounds the hatch. The item states of box
 * and crow remember what is open, so entering a code again has no further effect. After a load,
 * the box's state alone decides whether the sugar and the sliders are restored.
 */
#include "puzzles/breakfast/portrait_lockbox_puzzle.h"

#include "engine/scene/type.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

constexpr int kOpen = 1;
constexpr std::size_t kDigits = 3;

}  // namespace

void PortraitLockboxPuzzle::Describe(Type<PortraitLockboxPuzzle>& type) {
    using Self = PortraitLockboxPuzzle;
    type.Base<PuzzleBase>()
        .Required("leftSlider", &Self::leftSlider)
        .Required("middleSlider", &Self::middleSlider)
        .Required("rightSlider", &Self::rightSlider)
        .Required("box", &Self::box)
        .Required("crow", &Self::crow)
        .Required("sugar", &Self::sugar)
        .Required("hatch", &Self::hatch)
        .Field("sugarCode", &Self::sugarCode)
        .Field("eggCode", &Self::eggCode)
        .Operation("OpenSugar", &Self::OpenSugar)
        .Operation("OpenSecret", &Self::OpenSecret);
}

// A code of another length could never equal the three slider indices, and DataLoaded reads
// sugarCode up to index 2. The base's checks run only when both lengths are right.
std::string PortraitLockboxPuzzle::FindFault() const {
    if (sugarCode.size() != kDigits || eggCode.size() != kDigits) return "a code has three digits";
    return PuzzleBase::FindFault();
}

void PortraitLockboxPuzzle::OnStart() {
    PuzzleBase::OnStart();
    for (const auto& slider : Sliders()) slider->StoppedInteraction.Add(this, &PortraitLockboxPuzzle::CheckCode);
    Serializer::instance->onDataLoaded.Add(this, &PortraitLockboxPuzzle::DataLoaded);
}

// The order is that of the digits in the codes, and both CheckCode and DataLoaded depend on it.
std::vector<Ref<LinearIndexDragInteractable>> PortraitLockboxPuzzle::Sliders() const {
    return {leftSlider, middleSlider, rightSlider};
}

void PortraitLockboxPuzzle::CheckCode() {
    std::vector<int> code;
    for (const auto& slider : Sliders()) code.push_back(slider->GetCurrentIndex());

    // With the default codes, sliders at 1, 2, 4 open the box and 8, 2, 7 the secret. The box is
    // tested here rather than in OpenSugar, so a direct call to that goes ahead even when the box
    // is open.
    if (code == sugarCode && box->CurrentStateIndex() != kOpen) OpenSugar();
    if (code == eggCode) OpenSecret();
}

void PortraitLockboxPuzzle::OpenSugar() {
    sugarOpened = true;
    sugar->SetEnabled(true);
    box->SetStateIndex(kOpen);
    GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
}

void PortraitLockboxPuzzle::OpenSecret() {
    // A crow in a later state counts as open too, and is not set back to 1.
    if (crow->CurrentStateIndex() >= kOpen) return;
    crow->SetStateIndex(kOpen);
    hatch->GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
}

void PortraitLockboxPuzzle::DataLoaded() {
    if (box->CurrentStateIndex() != kOpen) return;
    // An open box is never opened again, so sugar that was left in it could otherwise not be taken.
    sugar->SetEnabled(true);
    const auto sliders = Sliders();
    // Shows the code that opened the box, 1, 2, 4 by default. Should a slider report a stop while
    // it moves, CheckCode finds the box open and does not open it again.
    for (std::size_t i = 0; i < kDigits; ++i) sliders[i]->SetCurrentIndex(sugarCode[i], /*instant=*/false);
}

}  // namespace Brackwood
