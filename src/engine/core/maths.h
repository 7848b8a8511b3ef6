#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brackwood {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.f; }
    Rect Flat() const { return {Vec2(min), Vec2(max)}; }
    /// The smallest such box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class V>
constexpr V LerpUnclamped(const V& from, const V& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class V>
constexpr V Lerp(const V& from, const V& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, clamped to 0..1; 0 when the ends are the same.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);
/// A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundToEven(float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

}  // namespace Brackwood
