/*
 * Box, scalar and angle helpers; the two Euler functions share the order y * x * z and must change
 * together.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>

namespace Brackwood {

// Adds up the absolute matrix columns scaled by the half sizes, which avoids moving eight corners.
// Half sizes (1, 2, 0) turned 90 degrees about z reach (2, 1, 0).
Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 half = Size() / 2.f;
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * half[axis]);
    return {centre - reach, centre + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.f, std::abs(a), std::abs(b)});
}

int RoundToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which the range excludes, so
    // that becomes 0.
    return wrapped < length ? std::max(wrapped, 0.f) : 0;
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // With x at 90 degrees either way, y and z turn about the same axis, so y takes the whole turn
    // and z is 0.
    const bool locked = std::abs(sinX) > 0.9999999;
    const glm::dvec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             locked ? 0 : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees(glm::degrees(radians));
    // Rounding noise just below zero must not read back as 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    return degrees;
}

}  // namespace Brackwood
