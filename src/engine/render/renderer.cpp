#include "engine/render/renderer.h"

#include "engine/scene/type.h"

namespace Brackwood {

void Renderer::Describe(Type<Renderer>& type) {
    using Self = Renderer;
    type.Field("sortingLayer", &Self::sortingLayer)
        .Field("sortingOrder", &Self::sortingOrder)
        .Field("materialColor", &Self::materialColor);
}

Bounds Renderer::WorldBounds() const {
    const Rect local = LocalBounds();
    return Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(DrawTransform());
}

Mat4 Renderer::DrawTransform() const {
    return Owner()->WorldMatrix();
}

}  // namespace Brackwood
