/*
 * Passes discs between four sliders and the two slots of a rotator until the discs stand in the
 * right pattern. Turning decides which two sliders face the slots and may be moved. Discs change
 * hands by changing parent: starting a turn gives them to the slots, starting a slide gives them
 * to the sliders. Releasing a slider compares the result with the pattern and opens the box.
 */
#include "puzzles/berthold/berthold_puzzle_box.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/drags/peekhole_rotate_interactable.h"
#include "interaction/interactables/interactable_base.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kSides = 4;
constexpr int kPulledOut = 0;
constexpr int kPushedIn = 1;
constexpr int kOpened = 1;
constexpr float kQuarterTurn = 90;
constexpr float kCentreSeconds = 0.1f;
/// Clockwise from the top.
constexpr std::array<std::string_view, kSides> kPattern{"Triangle", "Straight", "Wave", "Diagonal"};

// A holder's first child is taken for its disc, so nothing else may be parented there ahead of it.
Ref<SceneObject> DiscOf(const Ref<SceneObject>& holder) {
    return holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

void CentreDisc(const Ref<SceneObject>& holder) {
    const Ref<SceneObject> disc = DiscOf(holder);
    if (!disc) return;
    // A move still running would pull against the new one, perhaps towards its place under an
    // earlier parent.
    Tweens::Kill(disc);
    Tweens::LocalMove(disc, Vec3(0), kCentreSeconds);
}

}  // namespace

void BertholdPuzzleBox::Describe(Type<BertholdPuzzleBox>& type) {
    using Self = BertholdPuzzleBox;
    type.Required("topSlider", &Self::topSlider)
        .Required("rightSlider", &Self::rightSlider)
        .Required("botSlider", &Self::botSlider)
        .Required("leftSlider", &Self::leftSlider)
        .Required("discRotator", &Self::discRotator)
        .Required("leftDiscSlot", &Self::leftDiscSlot)
        .Required("rightDiscSlot", &Self::rightDiscSlot)
        .Required("openBoxView", &Self::openBoxView)
        .Required("razorBoxItem", &Self::razorBoxItem)
        .Operation("CheckSolution", &Self::CheckSolution);
}

void BertholdPuzzleBox::OnStart() {
    for (const auto& slider : Sliders()) {
        slider->StoppedInteraction.Add(this, &BertholdPuzzleBox::OnSliderMoved);
        slider->StartedInteraction.Add(this, &BertholdPuzzleBox::OnSliderStarted);
    }
    discRotator->StoppedInteraction.Add(this, &BertholdPuzzleBox::CheckRotation);
    discRotator->StartedInteraction.Add(this, &BertholdPuzzleBox::StartRotation);
    // Sets the sliders' permissions before the first turn.
    CheckRotation();
}

// The order must match kPattern and run clockwise, since Facings counts round it.
std::array<Ref<LinearIndexDragInteractable>, 4> BertholdPuzzleBox::Sliders() const {
    return {topSlider, rightSlider, botSlider, leftSlider};
}

std::array<BertholdPuzzleBox::Facing, 2> BertholdPuzzleBox::Facings() const {
    const auto sliders = Sliders();
    // At orientation 0 the left slot faces slider 3, the left one, and the right slot slider 1. At
    // orientation 1 they face 0 and 2, the top and the bottom.
    return {Facing{sliders[(rotateBox + 3) % kSides], leftDiscSlot},
            Facing{sliders[(rotateBox + 1) % kSides], rightDiscSlot}};
}

void BertholdPuzzleBox::CheckRotation() {
    // The orientation counts against the rotator's index: 1 gives 3 and 3 gives 1, while 0 stays
    // 0. An index of 5 would give -1, and the last orientation is then kept.
    const int orientation = (kSides - discRotator->GetCurrentIndex()) % kSides;
    if (orientation < 0) return;
    rotateBox = orientation;
    for (const auto& slider : Sliders()) slider->canBeInteractedWith = false;
    for (const auto& [slider, slot] : Facings()) {
        // With a disc in both the slot and the slider there is no room to push in, so that slider
        // stays locked.
        slider->canBeInteractedWith = !(DiscOf(slot) && DiscOf(slider->Owner()));
    }
}

void BertholdPuzzleBox::StartRotation() {
    for (const auto& [slider, slot] : Facings()) {
        // A disc on a slider that is pulled out stays there and does not go round with the
        // rotator.
        if (slider->GetCurrentIndex() == kPushedIn && slider->Owner()->ChildCount() == 1) {
            DiscOf(slider->Owner())->SetParent(slot);
        }
        CentreDisc(slot);
    }
}

void BertholdPuzzleBox::OnSliderStarted(Ref<InteractableBase> slider) {
    for (const auto& [facing, slot] : Facings()) {
        if (!DiscOf(slot) || DiscOf(facing->Owner())) continue;
        // The empty slider is brought in to the slot first, so that it takes the disc from where
        // it lies.
        facing->SetCurrentIndex(kPushedIn, /*instant=*/true);
        DiscOf(slot)->SetParent(facing->Owner());
    }
    for (const auto& each : Sliders()) CentreDisc(each->Owner());

    const Ref<SceneObject> disc = slider ? DiscOf(slider->Owner()) : nullptr;
    if (!disc) return;
    // Turning leaves the disc at an angle, which is set to the nearest quarter: 268 / 90 is about
    // 2.98, so it becomes 270.
    const int quarters = RoundToEven(disc->LocalEulerAngles().z / kQuarterTurn);
    disc->SetLocalEulerAngles({0, 0, kQuarterTurn * static_cast<float>(quarters)});
}

void BertholdPuzzleBox::OnSliderMoved() {
    CheckSolution();
}

void BertholdPuzzleBox::CheckSolution() {
    const auto showsItsDisc = [](const Ref<LinearIndexDragInteractable>& slider, std::string_view wanted) {
        const Ref<SceneObject> disc = DiscOf(slider->Owner());
        return disc && disc->Name().find(wanted) != std::string::npos && slider->GetCurrentIndex() == kPulledOut;
    };
    // Counts as solved when the four sliders are pulled out and each holds a disc whose name
    // contains the word for its side; an empty slider fails.
    if (!std::ranges::equal(Sliders(), kPattern, showsItsDisc)) return;
    CameraManager2D::instance->StartViewChange(E_ViewDirection::Back, openBoxView, /*immediately=*/true);
    razorBoxItem->SetStateIndex(kOpened);
}

}  // namespace Brackwood
