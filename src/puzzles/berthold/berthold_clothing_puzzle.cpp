/*
 * Lets five garments be dragged along their rails with a mirror image following, and takes them
 * off the rail when they are dropped on the place that wants them. Activate, or a load at the
 * dressing step, opens the way; before that a matching drop is met with a refusal. The table
 * filled in OnStart ties a drag to its item and its image, and the drag handlers look everything
 * up there. The last garment or shoe to be put on tells the room puzzle.
 */
#include "puzzles/berthold/berthold_clothing_puzzle.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/input_processor.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/drags/drag_mechanics.h"
#include "interaction/interactables/interactable_base.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "puzzles/berthold/berthold_room_puzzle.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr size_t kGarments = 5;
constexpr int kWorn = 1;
constexpr int kDressingStep = 1;
constexpr int kDressingTalk = 1;
constexpr int kRefusalLine = 0;
constexpr int kDressingLine = 1;

bool IsWorn(const Ref<ItemDefinitionSO>& item) {
    return item->CurrentStateIndex() == kWorn;
}

}  // namespace

void BertholdClothingPuzzle::Describe(Type<BertholdClothingPuzzle>& type) {
    using Self = BertholdClothingPuzzle;
    type.Base<PuzzleBase>()
        .Required("pantsDrag", &Self::pantsDrag)
        .Required("shirtDrag", &Self::shirtDrag)
        .Required("hatDrag", &Self::hatDrag)
        .Required("tieDrag", &Self::tieDrag)
        .Required("jacketDrag", &Self::jacketDrag)
        .Required("clothingSO", &Self::clothingSO)
        .Required("pantsMirror", &Self::pantsMirror)
        .Required("shirtMirror", &Self::shirtMirror)
        .Required("hatMirror", &Self::hatMirror)
        .Required("tieMirror", &Self::tieMirror)
        .Required("jacketMirror", &Self::jacketMirror)
        .Field("minMaxPositionPants", &Self::minMaxPositionPants)
        .Field("minMaxPositionShirt", &Self::minMaxPositionShirt)
        .Field("minMaxPositionHat", &Self::minMaxPositionHat)
        .Field("minMaxPositionTie", &Self::minMaxPositionTie)
        .Field("minMaxPositionJacket", &Self::minMaxPositionJacket)
        .Required("exercise1", &Self::exercise1)
        .Required("exercise2", &Self::exercise2)
        .Required("exercise3", &Self::exercise3)
        .Required("bertholdTalk", &Self::bertholdTalk)
        .Required("shoeLeft", &Self::shoeLeft)
        .Required("shoeRight", &Self::shoeRight)
        .Operation("Activate", &Self::Activate)
        .Operation("DisableTalk", &Self::DisableTalk);
}

// OnStart reads clothingSO at 0 to 4 without checking, so any other length has to be reported
// here.
std::string BertholdClothingPuzzle::FindFault() const {
    return clothingSO.size() == kGarments ? PuzzleBase::FindFault() : "clothingSO takes five items";
}

void BertholdClothingPuzzle::OnStart() {
    PuzzleBase::OnStart();
    // The order of clothingSO counts: an item in the wrong position would pair a garment with
    // another garment's place. The table is not changed afterwards, so references into it stay
    // valid.
    clothingItems = {{pantsDrag, clothingSO[0], pantsMirror, minMaxPositionPants},
                     {shirtDrag, clothingSO[1], shirtMirror, minMaxPositionShirt},
                     {hatDrag, clothingSO[2], hatMirror, minMaxPositionHat},
                     {tieDrag, clothingSO[3], tieMirror, minMaxPositionTie},
                     {jacketDrag, clothingSO[4], jacketMirror, minMaxPositionJacket}};
    for (const Garment& garment : clothingItems) {
        garment.drag->StoppedInteraction.Add(this, &BertholdClothingPuzzle::CheckPlace);
        garment.drag->StartedInteraction.Add(this, &BertholdClothingPuzzle::UpdateRendering);
    }
    DisableTalk();
    puzzleStepMethods = {[this] { LoadStep1(); }};
    shoeLeft->OnStateChanged.Add(this, &BertholdClothingPuzzle::ShoeLeft_OnStateChanged);
    // Both shoes share one handler, since CheckDressed looks at the whole outfit whichever of them
    // changed.
    shoeRight->OnStateChanged.Add(this, &BertholdClothingPuzzle::ShoeLeft_OnStateChanged);
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &BertholdClothingPuzzle::DataLoaded);
}

void BertholdClothingPuzzle::Activate() {
    SetCurrentPuzzleStep(kDressingStep);
    readyToBePlaced = true;
    StartRoutine(AskForClothes());
    SetTalkReachable(true);
}

// The talk is set and shown one frame after Activate, while the step, the permission to place and
// the collider are changed at once.
Routine BertholdClothingPuzzle::AskForClothes() {
    co_await NextFrame();
    bertholdTalk->SetProgression(kDressingTalk);
    bertholdTalk->ShowText(kDressingLine);
    bertholdTalk->isTalking = true;
}

void BertholdClothingPuzzle::DisableTalk() {
    SetTalkReachable(false);
}

// It switches the collider and not the talk itself, so CheckPlace can still call ShowText for a
// refusal while he cannot be tapped.
void BertholdClothingPuzzle::SetTalkReachable(bool reachable) const {
    bertholdTalk->GetComponent<BoxCollider>()->SetEnabled(reachable);
}

// The clothing must be one of the five drags. The result of the search is used unchecked, which
// holds because the callers are subscribed to those drags alone.
const BertholdClothingPuzzle::Garment& BertholdClothingPuzzle::GarmentOf(const Ref<InteractableBase>& clothing) const {
    return *std::ranges::find(clothingItems, clothing.As<ClampAreaDragInteractable>(), &Garment::drag);
}

// The image gets the sorting order that LiftAbove returns for the garment, so that the mirror
// shows the same one in front.
void BertholdClothingPuzzle::UpdateRendering(Ref<InteractableBase> clothing) {
    std::vector<Ref<Component>> heap;
    heap.reserve(clothingItems.size());
    for (const Garment& garment : clothingItems) heap.emplace_back(garment.drag);
    GarmentOf(clothing).mirror->GetComponent<SpriteRenderer>()->sortingOrder = LiftAbove(*clothing, heap);
}

void BertholdClothingPuzzle::CheckPlace(Ref<InteractableBase> clothing) {
    const Garment& garment = GarmentOf(clothing);
    const auto rustle = GetComponent<AudioEventPlayer>();
    bool placed = false;
    for (const auto& spot : CameraRaycast::instance->CheckPlacable(InputProcessor::instance->GetPointerPosition())) {
        // Places for other items may lie under the pointer too, and they neither take the garment
        // nor cause a refusal.
        if (spot->RequiredItem() != garment.item) continue;
        if (!readyToBePlaced) {
            rustle->PlayInteractionAudio();
            return bertholdTalk->ShowText(kRefusalLine);
        }
        spot->PlaceObject(clothing);
        placed = true;
    }

    Vec3 reflection = garment.mirror->LocalPosition();
    // The image's x follows the garment along its rail: with a run from 2 to 6 and the garment a
    // quarter of the way, x becomes 3. Its y and z are kept.
    reflection.x = Lerp(garment.mirrorRun.x, garment.mirrorRun.y, garment.drag->GetClampedPosition());
    garment.mirror->SetLocalPosition(reflection);
    if (!placed) return rustle->PlayInteractionAudio();

    clothing->Owner()->SetActive(false);
    garment.mirror->SetActive(false);
    // The garments' own state changes are not watched here, unlike the shoes', so a placed garment
    // has to ask for the check itself.
    CheckDressed();
}

void BertholdClothingPuzzle::CheckDressed() const {
    if (std::ranges::all_of(clothingSO, IsWorn) && IsWorn(shoeLeft) && IsWorn(shoeRight)) {
        World::FindFirst<BertholdRoomPuzzle>()->ClothesAdded();
    }
}

// Restores what Activate left behind without asking for the clothes again, and puts away the
// exercise props.
void BertholdClothingPuzzle::LoadStep1() {
    readyToBePlaced = true;
    bertholdTalk->isTalking = true;
    SetTalkReachable(true);
    for (const auto& prop : {exercise1, exercise2, exercise3}) prop->SetActive(false);
}

// For a save from before the dressing step, the talk is put out of reach again, as OnStart left
// it.
void BertholdClothingPuzzle::DataLoaded() {
    if (CurrentPuzzleStep() < kDressingStep) DisableTalk();
}

}  // namespace Brackwood
