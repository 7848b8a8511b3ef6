#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace Brackwood {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    using Self = SpriteRenderer;
    type.Base<Renderer>()
        .Field("sprite", &Self::sprite)
        .Field("color", &Self::color)
        .Field("flipX", &Self::flipX)
        .Field("flipY", &Self::flipY);
}

Rect SpriteRenderer::FlippedArea() const {
    const Rect area = sprite->LocalRect();
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    return {area.min * flip, area.max * flip};
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect area = FlippedArea();
    return {glm::min(area.min, area.max), glm::max(area.min, area.max)};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite && sprite->GetTexture()) list.AddPicture(*sprite->GetTexture(), FlippedArea(), color);
}

void SpriteRenderer::Prefetch() const {
    if (sprite && sprite->GetTexture()) sprite->GetTexture()->Prefetch();
}

}  // namespace Brackwood
