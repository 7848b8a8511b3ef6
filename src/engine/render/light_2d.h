#pragma once

#include "engine/render/renderer.h"

namespace Brackwood {

/// Lights what is drawn. Without a global light the art is shown as it was painted, which is a global light of 1.
class Light2D : public Renderer {
public:
    enum class Kind {
        Point,   ///< adds light within its radius, to everything that is sorted under it
        Global,  ///< sets the light of the whole scene; several add up
    };
    friend constexpr const char* EnumNames(Kind) { return "Point Global"; }

    static constexpr int kAboveEverything = 10000;

    static void Describe(Type<Light2D>& type);

    /// The sum of the active global lights, or white if there is none.
    static Color Ambient();

    Light2D() { sortingOrder = kAboveEverything; }

    Rect LocalBounds() const override;
    Mat4 DrawTransform() const override;
    void Draw(DrawList& list) override;

    Kind kind = Kind::Point;
    Color color = kWhite;
    float intensity = 1;
    /// Where a point light has faded to nothing, in world units whatever the object's scale.
    float outerRadius = 1;
};

}  // namespace Brackwood
