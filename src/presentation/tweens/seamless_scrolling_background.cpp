/*
 * Scrolls two sprites together and stacks whichever has dropped below a threshold on top of the
 * other, so the pair covers the view without end. OnCreate measures both and stacks the second on
 * the first; OnUpdate moves them and then checks each. The recorded heights and x positions are
 * used for each restack.
 */
#include "presentation/tweens/seamless_scrolling_background.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

float Top(const SpriteRenderer& sprite) {
    return sprite.WorldBounds().max.y;
}

void PutAbove(const SpriteRenderer& sprite, float x, float height, const SpriteRenderer& below) {
    // The pivot is in the middle, hence half the height: above a top edge at 5, a sprite 10 high
    // gets its centre at 10 and spans 5 to 15.
    sprite.Owner()->SetPosition({x, Top(below) + height / 2, sprite.Owner()->Position().z});
}

}  // namespace

void SeamlessScrollingBackground::Describe(Type<SeamlessScrollingBackground>& type) {
    using Self = SeamlessScrollingBackground;
    // The two sprites are declared as required because the code uses them without a null check.
    type.Field("scrollSpeed", &Self::scrollSpeed)
        .Field("scrollDirection", &Self::scrollDirection)
        .Field("thresholdY", &Self::thresholdY)
        .Required("spriteRenderer1", &Self::spriteRenderer1)
        .Required("spriteRenderer2", &Self::spriteRenderer2);
}

void SeamlessScrollingBackground::OnCreate() {
    baseX1 = spriteRenderer1->Owner()->Position().x;
    baseX2 = spriteRenderer2->Owner()->Position().x;
    imageHeight1 = spriteRenderer1->WorldBounds().Size().y;
    imageHeight2 = spriteRenderer2->WorldBounds().Size().y;
    PutAbove(*spriteRenderer2, baseX2, imageHeight2, *spriteRenderer1);
}

void SeamlessScrollingBackground::OnUpdate() {
    // Only the direction's angle matters, not its length. Zero is handled apart, as normalizing it
    // would divide by zero.
    const Vec2 direction = scrollDirection == Vec2(0) ? Vec2(0) : glm::normalize(scrollDirection);
    const Vec3 step(direction * scrollSpeed * Time::Delta(), 0);
    for (SceneObject* object : {spriteRenderer1->Owner(), spriteRenderer2->Owner()}) {
        object->SetPosition(object->Position() + step);
    }
    // Both sprites have moved by now, so the new place is measured from the other's current top
    // and leaves no gap of one step. Going back to the base x also undoes sideways scrolling.
    if (thresholdY > Top(*spriteRenderer1)) PutAbove(*spriteRenderer1, baseX1, imageHeight1, *spriteRenderer2);
    if (thresholdY > Top(*spriteRenderer2)) PutAbove(*spriteRenderer2, baseX2, imageHeight2, *spriteRenderer1);
}

}  // namespace Brackwood
