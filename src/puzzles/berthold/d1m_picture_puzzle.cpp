/*
 * Decides when four dragged scraps form the picture, and lays them out again after a load.
 * CheckComplete needs the pieces to fit one another and each to lie in its own corner near the
 * centre. The painting's state records the result: it keeps the sound from playing twice and tells
 * DataLoaded whether to place the pieces. Piece order is shared by cupPieces, targetPositions and
 * kCorners.
 */
#include "puzzles/berthold/d1m_picture_puzzle.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kAssembled = 3;
constexpr float kRestingTilt = 5;
constexpr float kMostFromCentre = 1;
/// The way from the middle of the picture to each piece.
constexpr std::array kCorners{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};

}  // namespace

void D1MPicturePuzzle::Describe(Type<D1MPicturePuzzle>& type) {
    using Self = D1MPicturePuzzle;
    type.Base<PiecesPuzzle>()
        .Required("painting", &Self::painting)
        .Required("centre", &Self::centre)
        .Field("maxDistance", &Self::maxDistance)
        .Operation("CheckComplete", &Self::CheckComplete)
        .Operation("MoveBack", &Self::MoveBack);
}

D1MPicturePuzzle::D1MPicturePuzzle() : PiecesPuzzle(kRestingTilt) {}

std::string D1MPicturePuzzle::FindFault() const {
    // LiesInItsCorner uses a piece's index to read kCorners, so a fifth piece would read past its
    // end.
    return cupPieces.size() == kCorners.size() ? PiecesPuzzle::FindFault() : "it takes four pieces";
}

void D1MPicturePuzzle::OnStart() {
    PiecesPuzzle::OnStart();
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &D1MPicturePuzzle::DataLoaded);
}

bool D1MPicturePuzzle::LiesInItsCorner(size_t index) const {
    const Vec3 place = PlaceOf(index);
    if (glm::distance(place, centre->Position()) > kMostFromCentre) return false;
    // No other piece may lie further into the corner on both axes.
    return std::ranges::none_of(cupPieces, [&](const auto& other) {
        // Multiplying by the corner's signs makes outward positive on both axes. For the bottom
        // left piece, another one offset by (-0.2, -0.1) gives (0.2, 0.1) and fails the test,
        // while (-0.2, 0.1) gives (0.2, -0.1) and passes. The piece itself gives zero, so it needs
        // no exception.
        const Vec2 beyond = Vec2(other->Owner()->Position() - place) * kCorners[index];
        return beyond.x > 0 && beyond.y > 0;
    });
}

void D1MPicturePuzzle::CheckComplete() {
    closeEnough = PiecesFit(maxDistance);
    // Distances between pieces would be the same in a mirrored picture; the corners tell the two
    // apart.
    for (size_t index = 0; index < cupPieces.size(); ++index) closeEnough = closeEnough && LiesInItsCorner(index);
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
        // The painting's state tells only that the picture was mended, not where, so the pieces go
        // to their listed targets. No sound is played on this path.
        cupPieces[index]->Owner()->SetPosition(targetPositions[index]);
        Tilt(index);
    }
}

}  // namespace Brackwood
