/*
 * Turns a list of points into one set of indexed triangles: two strips for each segment, a fan in
 * the gap of each bend, and fans for round ends. Draw empties and refills the shared buffers
 * corners and order, and sets pixelSize before anything else, since Rim and Spine need it to place
 * the soft edge. The softness comes from the texture coordinate across the stroke, so the vertices
 * carry no separate alpha for it.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
// Shorter steps are skipped, because normalizing a step of no length would give a side that is not
// a number.
constexpr float kShortestSegment = 1e-5f;

/// A white texel beside a clear one. Laid across a stroke so that the step between them takes one pixel of the screen,
/// it smooths the stroke's edge.
struct SoftEdge {
    SoftEdge() { texture->WriteCoverage(0, 0, 1, 1, std::array<std::uint8_t, 1>{255}); }

    std::unique_ptr<Texture> texture = Texture::MakeCoverage(2, 1);
};
// The texture is two texels wide, so their centres lie at 0.25 (white) and 0.75 (clear). Moving
// one screen pixel inwards from the rim takes off 0.5, which leads exactly from clear to white.
constexpr float kClearU = 0.75f;
constexpr float kUPerPixel = 0.5f;

Vec2 Turned(Vec2 vector, float angle) {
    return vector * std::cos(angle) + Vec2(-vector.y, vector.x) * std::sin(angle);
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    using Self = LineRenderer;
    type.Base<Renderer>()
        .Field("positions", &Self::positions)
        .Field("useWorldSpace", &Self::useWorldSpace)
        .Property("width", &Self::StartWidth, &Self::SetWidth)
        .Field("widthCurve", &Self::widthCurve)
        .Field("color", &Self::color)
        .Field("cornerVertices", &Self::cornerVertices)
        .Field("capVertices", &Self::capVertices);
}

// The width property has no field of its own. Reading it gives the curve's value at the start, and
// writing it through SetWidth replaces the whole curve.
float LineRenderer::StartWidth() const {
    return widthCurve.Evaluate(0);
}

void LineRenderer::SetWidth(float width) {
    widthCurve = Curve::Linear({{.value = width}});
}

void LineRenderer::CopyStyle(const LineRenderer& other) {
    sortingLayer = other.sortingLayer;
    sortingOrder = other.sortingOrder;
    materialColor = other.materialColor;
    useWorldSpace = other.useWorldSpace;
    color = other.color;
    cornerVertices = other.cornerVertices;
    capVertices = other.capVertices;
}

Rect LineRenderer::LocalBounds() const {
    if (positions.empty()) return {};
    Rect bounds{positions.front(), positions.front()};
    for (const Vec2 point : positions) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // A whole width, which leaves room for a line that swells.
    const float margin = std::max(StartWidth(), widthCurve.Evaluate(0.5f));
    return {bounds.min - margin, bounds.max + margin};
}

// Points in world space take nothing but depth from the object. Otherwise its whole matrix applies
// to them.
Mat4 LineRenderer::DrawTransform() const {
    return useWorldSpace ? glm::translate(Mat4(1), {0, 0, Owner()->Position().z}) : Owner()->WorldMatrix();
}

void LineRenderer::Draw(DrawList& list) {
    float length = 0;
    for (std::size_t next = 1; next < positions.size(); ++next) {
        length += glm::distance(Vec2(positions[next - 1]), Vec2(positions[next]));
    }
    pixelSize = 1 / list.PixelsPerUnit();
    corners.clear();
    order.clear();
    float travelled = 0;
    Vec2 end{0};
    Vec2 endLeft{0};
    for (std::size_t next = 1; next < positions.size(); ++next) {
        const Vec2 start(positions[next - 1]);
        const Vec2 step = Vec2(positions[next]) - start;
        if (glm::length(step) < kShortestSegment) continue;
        const Vec2 side = glm::normalize(Vec2(-step.y, step.x));
        const Vec2 startLeft = side * widthCurve.Evaluate(travelled / length) / 2.0f;
        // The angle from the old left side to the new one, positive for a turn to the left. Going
        // right and then up gives a quarter turn, so the fan starts at the right side, -endLeft,
        // and ends at the new right side.
        if (!corners.empty()) {
            // The wedge that opens on the outer side of the bend.
            const float bend = std::atan2(endLeft.x * side.y - endLeft.y * side.x, glm::dot(endLeft, side));
            AddFan(start, bend > 0 ? -endLeft : endLeft, bend, cornerVertices);
        } else if (capVertices > 0) {
            AddFan(start, startLeft, kHalfTurn, capVertices);
        }
        travelled += glm::length(step);
        end = start + step;
        endLeft = side * widthCurve.Evaluate(travelled / length) / 2.0f;

        // Vertices 0 to 2 are left rim, spine and right rim at the start, and 3 to 5 the same at
        // the end. The first six indices fill the left strip, the rest the right one.
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const auto& [centre, left] : {std::pair(start, startLeft), std::pair(end, endLeft)}) {
            corners.insert(corners.end(), {Rim(centre, left), Spine(centre, left), Rim(centre, -left)});
        }
        for (const std::uint32_t corner : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}) order.push_back(first + corner);
    }
    // The end turns the other way from the start, so that its half circle bulges forwards. If no
    // segment was long enough, there is no end to cap.
    if (!corners.empty() && capVertices > 0) AddFan(end, endLeft, -kHalfTurn, capVertices);
    list.AddTriangles({.texture = Service<SoftEdge>().texture.get()}, corners, order);
}

// Pushes the rim half a pixel out, so the one-pixel fade is centred on the true edge. An offset of
// no length has no direction and stays at the centre.
Vertex LineRenderer::Rim(Vec2 centre, Vec2 outwards) const {
    const float reach = glm::length(outwards);
    return {centre + (reach > 0 ? outwards * (1 + pixelSize / 2 / reach) : outwards), {kClearU, 0}, color};
}

Vertex LineRenderer::Spine(Vec2 centre, Vec2 outwards) const {
    return {centre, {kClearU - kUPerPixel * (glm::length(outwards) / pixelSize + 0.5f), 0}, color};
}

// Turns `from` by `angle` in equal steps about a hub. With four extra vertices a right angle
// allows 1.57 / 0.3, or 5, so all four are used: five triangles of 18 degrees.
void LineRenderer::AddFan(Vec2 centre, Vec2 from, float angle, int extraVertices) {
    // A slight bend needs no rounding, and most bends of a smoothed stroke are slight.
    constexpr float kSmallestStep = 0.3f;
    const int steps = 1 + std::clamp(extraVertices, 0, static_cast<int>(std::abs(angle) / kSmallestStep));
    const auto hub = static_cast<std::uint32_t>(corners.size());
    corners.push_back(Spine(centre, from));
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        corners.push_back(Rim(centre, Turned(from, angle * share)));
        if (step > 0) order.insert(order.end(), {hub, hub + step, hub + step + 1});
    }
}

}  // namespace Brackwood
