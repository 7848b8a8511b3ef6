/*
 * Holds the plain values that clip records embed: vectors, rectangles, a matrix, a blend mode and
 * a colour transform. Larger values are built from the vectors, and their member defaults are the
 * neutral ones, so a default-constructed value equals its type's identity. The constants are
 * declared inside each struct and defined after it, because a struct is still incomplete within
 * its own body.
 */
#pragma once

#include <cstdint>

// The small values inside the records of an exported clip library.

namespace Brackwood {

// A declaration is enough here: the plain structs only name Type in a signature, and the body in
// ClipRect is not instantiated until it is used, by which time the full definition must be
// visible.
template <class T>
class Type;

struct FlashVec2Data {
    static void Describe(Type<FlashVec2Data>& type);
    static const FlashVec2Data one, zero;

    float x = 0, y = 0;
};
inline constexpr FlashVec2Data FlashVec2Data::one{1, 1};
inline constexpr FlashVec2Data FlashVec2Data::zero{};

struct FlashVec4Data {
    static void Describe(Type<FlashVec4Data>& type);
    static const FlashVec4Data one, zero;

    float x = 0, y = 0, z = 0, w = 0;
};
inline constexpr FlashVec4Data FlashVec4Data::one{1, 1, 1, 1};
inline constexpr FlashVec4Data FlashVec4Data::zero{};

template <class Number>
struct ClipRect {
    static void Describe(Type<ClipRect>& type) {
        type.Field("xMin", &ClipRect::xMin)
            .Field("xMax", &ClipRect::xMax)
            .Field("yMin", &ClipRect::yMin)
            .Field("yMax", &ClipRect::yMax);
    }
    static const ClipRect identity;

    constexpr ClipRect() = default;
    // Takes a corner and a size but stores edges: (10, 20, 30, 40) becomes x from 10 to 40 and y
    // from 20 to 60.
    constexpr ClipRect(Number x, Number y, Number w, Number h) : xMin(x), xMax(x + w), yMin(y), yMax(y + h) {}

    Number xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
// For a rectangle, identity means all zeros: no area, at the origin.
template <class Number>
const ClipRect<Number> ClipRect<Number>::identity{};

using FlashRectData = ClipRect<float>;
using FlashRectIntData = ClipRect<int>;

/// Scale, skew and translation.
struct FlashMatrixData {
    static void Describe(Type<FlashMatrixData>& type);
    static const FlashMatrixData identity;

    FlashVec2Data sc = FlashVec2Data::one;
    FlashVec2Data sk = FlashVec2Data::zero;
    FlashVec2Data tr = FlashVec2Data::zero;
};
// Evaluated at compile time from the vector constants, so those must be defined above it.
inline constexpr FlashMatrixData FlashMatrixData::identity{};

struct FlashBlendModeData {
    // clang-format off
    enum class Types : std::uint8_t {
        Normal, Layer, Multiply, Screen, Lighten, Darken, Difference, Add, Subtract, Invert, Overlay, Hardlight
    };
    // clang-format on
    friend constexpr const char* EnumNames(Types) {
        // The names stand in the order of the enumerators, so Multiply is third in both. A new
        // mode has to go into both lists at the same place.
        return "Normal Layer Multiply Screen Lighten Darken Difference Add Subtract Invert Overlay Hardlight";
    }

    static void Describe(Type<FlashBlendModeData>& table);
    static const FlashBlendModeData identity;

    Types type = Types::Normal;
};
inline constexpr FlashBlendModeData FlashBlendModeData::identity{};

struct FlashColorTransData {
    static void Describe(Type<FlashColorTransData>& type);
    static const FlashColorTransData identity;

    FlashVec4Data mulColor = FlashVec4Data::one;
    FlashVec4Data addColor = FlashVec4Data::zero;
};
inline constexpr FlashColorTransData FlashColorTransData::identity{};

}  // namespace Brackwood
