#include "interaction/interactables/drags/drag_mechanics.h"

#include "engine/platform/screen.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {
namespace {

constexpr float kLeastSquaredLength = 0.001f;

}  // namespace

bool Segment::IsDegenerate() const {
    return glm::dot(end - start, end - start) < kLeastSquaredLength;
}

float Segment::Project(Vec2 point) const {
    const float squaredLength = glm::dot(end - start, end - start);
    return squaredLength > 0 ? glm::dot(point - start, end - start) / squaredLength : 0;
}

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

}  // namespace Brackwood
