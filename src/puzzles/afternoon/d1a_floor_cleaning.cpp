/*
 * Lets a dragged cloth wipe the dust off a floor. Starting and stopping the drag switches
 * isSweeping, and while it is set OnUpdate hides the dust that the cloth covers. The enabled flag
 * of a heap's SpriteRenderer is the record of what is left. Completion is tested when the drag
 * stops, so wiping the last heap does nothing more until the cloth is let go.
 */
#include "puzzles/afternoon/d1a_floor_cleaning.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/interactables/drags/area_drag_interactable.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "puzzles/afternoon/d1a_complete_puzzle.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kClean = 1;
constexpr int kCarried = 1;

// In x and y the cloth must contain the whole heap, edges included; in z it need only span the
// heap's centre. A cloth from 0 to 4 covers dust from 1 to 2, but not dust from 3 to 5.
bool Covers(const Bounds& cloth, const Bounds& dust) {
    const float z = dust.Centre().z;
    return glm::all(glm::lessThanEqual(cloth.min, Vec3(Vec2(dust.min), z))) &&
           glm::all(glm::greaterThanEqual(cloth.max, Vec3(Vec2(dust.max), z)));
}

Ref<SpriteRenderer> PictureOf(const Ref<Collider>& dust) {
    // An empty entry gives null here, so FindFault can report it.
    return dust ? dust->GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void D1AFloorCleaning::Describe(Type<D1AFloorCleaning>& type) {
    using Self = D1AFloorCleaning;
    type.Field("dustParticles", &Self::dustParticles)
        .Required("clothCollider", &Self::clothCollider)
        .Required("clothInteractable", &Self::clothInteractable)
        .Required("floorItem", &Self::floorItem)
        .Required("clothItem", &Self::clothItem)
        .Required("cloth", &Self::cloth)
        .Field("completePuzze", &Self::completePuzze)
        .Field("test", &Self::test);
}

std::string D1AFloorCleaning::FindFault() const {
    const auto isDrawn = [](const auto& dust) { return static_cast<bool>(PictureOf(dust)); };
    return std::ranges::all_of(dustParticles, isDrawn) ? "" : "each heap of dust needs a SpriteRenderer";
}

void D1AFloorCleaning::OnStart() {
    dustParticlesToSweep = dustParticles;
    clothInteractable->StartedInteraction.Add(this, &D1AFloorCleaning::StartedSweeping);
    clothInteractable->StoppedInteraction.Add(this, &D1AFloorCleaning::StoppedSweeping);
}

void D1AFloorCleaning::OnUpdate() {
    if (!isSweeping) return;
    const Bounds reach = clothCollider->WorldBounds();
    for (const auto& dust : dustParticlesToSweep) {
        // Wiped dust stays in the list; hiding it again changes nothing.
        if (Covers(reach, dust->WorldBounds())) PictureOf(dust)->SetEnabled(false);
    }
}

void D1AFloorCleaning::StartedSweeping() {
    isSweeping = true;
}

void D1AFloorCleaning::StoppedSweeping() {
    isSweeping = false;
    // With an empty list nothing is found, and the first release finishes the floor.
    if (std::ranges::any_of(dustParticlesToSweep, [](const auto& dust) { return PictureOf(dust)->IsEnabled(); }))
        return;

    floorItem->SetStateIndex(kClean);
    clothItem->SetStateIndex(kCarried);
    cloth->Owner()->SetActive(true);
    cloth->PickUp();
}

}  // namespace Brackwood
