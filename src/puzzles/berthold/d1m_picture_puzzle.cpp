#include "puzzles/berthold/d1m_picture_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/interactable_base.h"
#include "presentation/audio/audio_event_player.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kAssembled = 3;
constexpr float kRestingTilt = 5;
constexpr float kTiltPerUnitBelow = 12.5f;
constexpr float kMostFromCentre = 1;
/// The way from the middle of the picture to each piece.
constexpr std::array kCorners{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};

}  // namespace

void D1MPicturePuzzle::Describe(Type<D1MPicturePuzzle>& type) {
    using Self = D1MPicturePuzzle;
    type.Required("cupPieces", &Self::cupPieces)
        .Required("targetPositions", &Self::targetPositions)
        .Required("painting", &Self::painting)
        .Required("centre", &Self::centre)
        .Field("maxDistance", &Self::maxDistance)
        .Operation("CheckComplete", &Self::CheckComplete)
        .Operation("MoveBack", &Self::MoveBack);
}

std::string D1MPicturePuzzle::FindFault() const {
    const bool fourOfEach = cupPieces.size() == kCorners.size() && targetPositions.size() == kCorners.size();
    return fourOfEach ? "" : "it takes four pieces and four target positions";
}

void D1MPicturePuzzle::OnStart() {
    for (size_t index = 0; index < cupPieces.size(); ++index) {
        cupPieces[index]->StartedInteraction.Add(this, &D1MPicturePuzzle::StartedDragging);
        cupPieces[index]->StoppedInteraction.Add(this, &D1MPicturePuzzle::Stoppedragging);
        Tilt(index);
    }
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &D1MPicturePuzzle::DataLoaded);
}

void D1MPicturePuzzle::OnUpdate() {
    if (currentDragInteractable) Tilt(currentDragIndex);
}

void D1MPicturePuzzle::Tilt(size_t index) const {
    SceneObject& piece = *cupPieces[index]->Owner();
    const float below = targetPositions[index].y - piece.Position().y;
    piece.SetLocalEulerAngles({0, 0, below * kTiltPerUnitBelow + kRestingTilt});
}

void D1MPicturePuzzle::StartedDragging(Ref<InteractableBase> piece) {
    closeEnough = false;
    currentDragInteractable = piece.As<AreaDragInteractable>();
    currentDragIndex = std::ranges::find(cupPieces, currentDragInteractable) - cupPieces.begin();
}

void D1MPicturePuzzle::Stoppedragging() {
    if (!currentDragInteractable) return;
    currentDragInteractable->goalPosition = currentDragInteractable->Owner()->Position();
    currentDragInteractable = {};
    CheckComplete();
}

bool D1MPicturePuzzle::LiesRight(size_t index, size_t other) const {
    const Vec3 place = cupPieces[index]->Owner()->Position();
    const Vec3 otherPlace = cupPieces[other]->Owner()->Position();
    const float wanted = glm::distance(targetPositions[index], targetPositions[other]);
    if (std::abs(glm::distance(place, otherPlace) - wanted) > maxDistance) return false;
    if (glm::distance(place, centre->Position()) > kMostFromCentre) return false;

    // No other piece may lie further into this one's corner on both axes.
    const Vec2 beyond = Vec2(otherPlace - place) * kCorners[index];
    return beyond.x <= 0 || beyond.y <= 0;
}

void D1MPicturePuzzle::CheckComplete() {
    closeEnough = true;
    for (size_t index = 0; index < cupPieces.size(); ++index) {
        for (size_t other = 0; other < cupPieces.size(); ++other) {
            if (other != index && !LiesRight(index, other)) closeEnough = false;
        }
    }
    if (!closeEnough || painting->CurrentStateIndex() == kAssembled) return;

    painting->SetStateIndex(kAssembled);
    GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
    for (const auto& piece : cupPieces) piece->canBeInteractedWith = false;
}

void D1MPicturePuzzle::MoveBack(bool /*isFinished*/, Ref<InteractableBase> /*interactable*/) {
    closeEnough = false;
    complete = true;
}

void D1MPicturePuzzle::DataLoaded() {
    if (painting->CurrentStateIndex() != kAssembled) return;
    for (size_t index = 0; index < cupPieces.size(); ++index) {
        cupPieces[index]->SetEnabled(false);
        cupPieces[index]->Owner()->SetPosition(targetPositions[index]);
        Tilt(index);
    }
}

}  // namespace Brackwood
