/*
 * Runs a tea service that has to be completed twice. The place events set flags, and a click on
 * Rosalind reads them through NextWish: she names the first thing missing or, with nothing
 * missing, moves on. The first full round ends in DroppedTea, which clears the flags, and the
 * second in ServeTea, which opens the door.
 */
#include "puzzles/evening/d1e_rosalind_tea_puzzle.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr int kSugars = 2;

// Her progressions.
constexpr int kWantsTea = 1;
constexpr int kServed = 2;

}  // namespace

void D1ERosalindTeaPuzzle::Describe(Type<D1ERosalindTeaPuzzle>& type) {
    using Self = D1ERosalindTeaPuzzle;
    type.Required("rosalindButton", &Self::rosalindButton)
        .Required("rosalindTalk", &Self::rosalindTalk)
        .Required("waterPlace", &Self::waterPlace)
        .Required("teaPlace", &Self::teaPlace)
        .Required("sugarPlace", &Self::sugarPlace)
        .Required("milkPlace", &Self::milkPlace)
        .Required("cupPlace", &Self::cupPlace)
        .Required("brokenTeaView", &Self::brokenTeaView)
        .Required("closedDoor", &Self::closedDoor)
        .Required("openDoor", &Self::openDoor)
        .Required("dropTeaTween", &Self::dropTeaTween)
        .Required("normalArm", &Self::normalArm)
        .Operation("SetDroppedTea", &Self::SetDroppedTea)
        .Operation("CupPlaced", &Self::CupPlaced)
        .Operation("ServeTea", &Self::ServeTea);
}

void D1ERosalindTeaPuzzle::OnStart() {
    using Self = D1ERosalindTeaPuzzle;
    // Off until ServeTea, which turns it on and disables the button in the same step.
    rosalindTalk->GetComponent<BoxCollider>()->SetEnabled(false);
    rosalindTalk->SetProgression(kWantsTea);
    cupPlace->onInteractableComplete.Add(this, &Self::CupPlaced);
    waterPlace->onInteractableComplete.Add(this, &Self::WaterPlaced);
    teaPlace->onInteractableComplete.Add(this, &Self::TeaPlaced);
    sugarPlace->onInteractableComplete.Add(this, &Self::SugarPlaced);
    milkPlace->onInteractableComplete.Add(this, &Self::MilkPlaced);
    rosalindButton->StoppedInteraction.Add(this, &Self::ClickedRosalind);
}

void D1ERosalindTeaPuzzle::CupPlaced() {
    cupPlaced = true;
    cupPlace->SetEnabled(false);
    // In the second round the other places have to be enabled again, since each disabled itself
    // when it was filled. A restore must therefore call SetDroppedTea before CupPlaced for the
    // loop below to run.
    if (!droppedTea) return;
    for (const auto& place : {waterPlace, teaPlace, sugarPlace, milkPlace}) place->SetEnabled(true);
}

void D1ERosalindTeaPuzzle::WaterPlaced() {
    waterPlaced = true;
    waterPlace->SetEnabled(false);
}

void D1ERosalindTeaPuzzle::TeaPlaced() {
    teaPlaced = true;
    teaPlace->SetEnabled(false);
}

void D1ERosalindTeaPuzzle::SugarPlaced() {
    // The first sugar leaves the place enabled for another; the second brings the count to 2 and
    // disables it.
    if (++sugarPlacedCount >= kSugars) sugarPlace->SetEnabled(false);
}

void D1ERosalindTeaPuzzle::MilkPlaced() {
    milkPlaced = true;
    milkPlace->SetEnabled(false);
}

void D1ERosalindTeaPuzzle::ClickedRosalind() {
    if (const auto wish = NextWish()) return rosalindTalk->ShowText(static_cast<int>(*wish));
    droppedTea ? ServeTea() : DroppedTea();
}

// The order of the tests is the order in which she asks. An empty result means that the cup is
// ready.
std::optional<D1ERosalindTeaPuzzle::Wish> D1ERosalindTeaPuzzle::NextWish() const {
    if (!cupPlaced) return Wish::Cup;
    if (!waterPlaced) return Wish::Water;
    if (!teaPlaced) return Wish::Tea;
    if (sugarPlacedCount < kSugars) return Wish::Sugar;
    if (!milkPlaced) return Wish::Milk;
    return {};
}

void D1ERosalindTeaPuzzle::DroppedTea() {
    droppedTea = true;
    dropTeaTween->SetActive(true);
    normalArm->SetActive(false);
    brokenTeaView->SetActive(true);
    // With everything cleared, NextWish starts again at the cup. droppedTea stays true, so the
    // next full round is served.
    cupPlaced = waterPlaced = teaPlaced = milkPlaced = false;
    sugarPlacedCount = 0;
    // Only the cup can be placed at first; CupPlaced enables the rest.
    cupPlace->SetEnabled(true);
}

// Tests none of the flags, so the scene can call it directly to restore a served tea.
void D1ERosalindTeaPuzzle::ServeTea() {
    normalArm->GetComponent<TweenAction>()->PlayTween();
    rosalindTalk->SetProgression(kServed);
    rosalindTalk->GetComponent<BoxCollider>()->SetEnabled(true);
    rosalindButton->SetEnabled(false);
    openDoor->SetActive(true);
    closedDoor->SetActive(false);
}

}  // namespace Brackwood
