#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Brackwood {

/// Draws a stroke of one colour through a list of points. The stroke lies flat, at its object's depth.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    float StartWidth() const;
    /// Gives the whole line one width.
    void SetWidth(float width);
    /// Takes everything from `other` but its points and its width.
    void CopyStyle(const LineRenderer& other);

    Rect LocalBounds() const override;
    Mat4 DrawTransform() const override;
    void Draw(DrawList& list) override;

    std::vector<Vec3> positions;
    /// Whether the positions are in the world, or in the object's own units.
    bool useWorldSpace = true;
    /// The width along the line's length, from 0 at its start to 1 at its end.
    Curve widthCurve = Curve::Linear({{.value = 0.1f}});
    Color color = kWhite;
    /// How many extra vertices round off each corner and each end.
    int cornerVertices = 0;
    int capVertices = 0;

private:
    void AddFan(Vec2 centre, Vec2 from, float angle, int extraVertices);
    Vertex Rim(Vec2 centre, Vec2 outwards) const;
    Vertex Spine(Vec2 centre, Vec2 outwards) const;

    float pixelSize = 1;
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> order;
};

}  // namespace Brackwood
