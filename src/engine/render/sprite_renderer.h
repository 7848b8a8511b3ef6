#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Brackwood {

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    void Prefetch() const override;

    Ref<Sprite> sprite;
    Color color = kWhite;
    /// Flips mirror the picture about its pivot.
    bool flipX = false;
    bool flipY = false;

private:
    Rect FlippedArea() const;
};

}  // namespace Brackwood
