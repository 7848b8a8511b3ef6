#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace Brackwood {

/// Darkens the edges of the picture.
struct Vignette {
    static void Describe(Type<Vignette>& type);

    float intensity = 0;  ///< 0..1
    Color color = kBlack;
};

struct ColorAdjustments {
    static void Describe(Type<ColorAdjustments>& type);

    float postExposure = 0;  ///< in stops
    float contrast = 0;      ///< -100..100
    float saturation = 0;    ///< -100 (grey)..100
    Color colorFilter = kWhite;
};

/// Parts red from blue towards the edges.
struct ChromaticAberration {
    static void Describe(Type<ChromaticAberration>& type);

    float intensity = 0;  ///< 0..1
};

struct LensDistortion {
    static void Describe(Type<LensDistortion>& type);

    float intensity = 0;  ///< -1 (pinched)..1 (bulging)
};

struct FilmGrain {
    static void Describe(Type<FilmGrain>& type);

    float intensity = 0;    ///< 0..1
    float response = 0.8f;  ///< 0..1: how far bright parts are spared
};

/// Effects over a camera's whole picture, under the screen overlay. The first active, enabled volume counts.
/// An effect that is absent or neutral costs nothing.
class PostVolume : public Component {
public:
    static void Describe(Type<PostVolume>& type);

    std::optional<Vignette> vignette;
    std::optional<ColorAdjustments> colorAdjustments;
    std::optional<ChromaticAberration> chromaticAberration;
    std::optional<LensDistortion> lensDistortion;
    std::optional<FilmGrain> filmGrain;
};

}  // namespace Brackwood
