/*
 * Gives the drags their shared geometry: projecting a point onto a segment, measuring a value
 * along a rail, scaling the pointer's travel to the screen, and lifting one piece of a heap.
 * Nothing is remembered between calls, and LiftAbove alone changes the scene. Neither Project nor
 * ValueOf clamps, so a caller that needs 0..1 clamps for itself.
 */
#include "interaction/interactables/drags/drag_mechanics.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {
namespace {

// Compared with a squared length, so the limit is about 0.032 units.
constexpr float kLeastSquaredLength = 0.001f;
/// How much nearer a lifted piece's collider comes than the nearest other's.
constexpr float kNearerPerLift = 0.001f;

}  // namespace

bool Segment::IsDegenerate() const {
    return glm::dot(end - start, end - start) < kLeastSquaredLength;
}

float Segment::Project(Vec2 point) const {
    const float squaredLength = glm::dot(end - start, end - start);
    return squaredLength > 0 ? glm::dot(point - start, end - start) / squaredLength : 0;
}

// A negative amount shortens it again. Equal ends are left alone, as normalizing a zero vector
// would divide by zero.
Segment Segment::Lengthened(float atEachEnd) const {
    const Vec2 extension = start == end ? Vec2(0) : glm::normalize(end - start) * atEachEnd;
    return {start - extension, end + extension};
}

float Rail::ValueOf(Vec3 position) const {
    const float length = glm::distance(start, end);
    return length > 0 ? glm::distance(start, position) / length : 0;
}

Vec2 PointerTravel() {
    return InputProcessor::instance->GetDeltaPosition() / Screen::Size();
}

int LiftAbove(const Component& touched, const std::vector<Ref<Component>>& heap) {
    // The pieces may lie at different depths, so the colliders are compared where they are in the world.
    const auto depth = [](const Component& piece) {
        return piece.Owner()->Position().z + piece.GetComponent<BoxCollider>()->center.z;
    };
    int topmost = std::numeric_limits<int>::min();
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Component>& piece : heap) {
        topmost = std::max(topmost, piece->GetComponent<SpriteRenderer>()->sortingOrder);
        nearest = std::min(nearest, depth(*piece));
    }
    touched.GetComponent<SpriteRenderer>()->sortingOrder = topmost + 1;
    // Adds only the difference in depth, so the object itself stays put. With the nearest at 2 and
    // this one at 5, the centre moves by -3.001 and the collider ends at 1.999.
    touched.GetComponent<BoxCollider>()->center.z += nearest - kNearerPerLift - depth(touched);
    return topmost + 1;
}

}  // namespace Brackwood
