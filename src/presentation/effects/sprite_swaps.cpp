/*
 * Swaps sprites or colours on renderers when asked. SpriteRandomizer picks at random and can go
 * back to the sprite it stored in OnStart, while SetSprite and SetSpriteColor give one listed
 * entry to all their renderers. Those two check the index with IsListed first, so a bad index logs
 * a warning and changes nothing.
 */
#include "presentation/effects/sprite_swaps.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

bool IsListed(const Component& asker, std::string_view what, int index, size_t count) {
    // The signed index is compared with the unsigned count by value. In a list of 3, indices 0 to
    // 2 pass and 3 is refused; an empty list refuses them all.
    if (index >= 0 && std::cmp_less(index, count)) return true;
    Log::Warning("{}: there is no {} {} in a list of {}", asker.Owner()->Path(), what, index, count);
    return false;
}

}  // namespace

void SpriteRandomizer::Describe(Type<SpriteRandomizer>& type) {
    using Self = SpriteRandomizer;
    type.Field("spriteOtions", &Self::spriteOtions)
        .Required("targetSpriteRenderer", &Self::targetSpriteRenderer)
        .Field("randomizeOnStart", &Self::randomizeOnStart)
        .Field("showAndHide", &Self::showAndHide)
        .Operation("RandomizeSprite", &Self::RandomizeSprite)
        .Operation("ResetSprite", &Self::ResetSprite);
}

void SpriteRandomizer::OnStart() {
    // Stored before the first random pick, or ResetSprite would return to that pick.
    originalSprite = targetSpriteRenderer->sprite;
    if (randomizeOnStart) RandomizeSprite();
}

void SpriteRandomizer::RandomizeSprite() {
    // Leaves before the object is shown, so with an empty list a hidden object stays hidden.
    if (spriteOtions.empty()) return Log::Warning("{}: there are no sprites to choose from", Owner()->Path());
    if (showAndHide) Owner()->SetActive(true);
    // The upper end is exclusive, so 3 sprites give an index from 0 to 2. The pick does not look
    // at the current sprite, so the same one can come up again.
    targetSpriteRenderer->sprite = spriteOtions[Random::Range(0, static_cast<int>(spriteOtions.size()))];
}

void SpriteRandomizer::ResetSprite() {
    targetSpriteRenderer->sprite = originalSprite;
    // Hides the object that holds this component, which need not be the renderer's own.
    if (showAndHide) Owner()->SetActive(false);
}

void SetSprite::Describe(Type<SetSprite>& type) {
    using Self = SetSprite;
    type.Field("spriteOptions", &Self::spriteOptions)
        .Field("spriteRenderers", &Self::spriteRenderers)
        .Operation("SetSpriteFromList", &Self::SetSpriteFromList);
}

void SetSprite::SetSpriteFromList(int index) {
    if (!IsListed(*this, "sprite", index, spriteOptions.size())) return;
    for (const auto& renderer : spriteRenderers) renderer->sprite = spriteOptions[index];
}

void SetSpriteColor::Describe(Type<SetSpriteColor>& type) {
    using Self = SetSpriteColor;
    type.Field("colorOptions", &Self::colorOptions)
        .Field("spriteRenderers", &Self::spriteRenderers)
        .Operation("SetColor", &Self::SetColor);
}

void SetSpriteColor::SetColor(int index) {
    if (!IsListed(*this, "colour", index, colorOptions.size())) return;
    // Replaces the whole colour, alpha included, so an entry with an alpha of 0 makes the sprites
    // invisible.
    for (const auto& renderer : spriteRenderers) renderer->color = colorOptions[index];
}

}  // namespace Brackwood
