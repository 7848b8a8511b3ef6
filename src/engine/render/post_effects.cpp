#include "engine/render/post_effects.h"

#include <algorithm>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/shader.h"

namespace Brackwood {
namespace {

enum Feature : unsigned { kGrading = 1, kAberration = 2, kDistortion = 4, kGrain = 8 };

/// Stops count light, and the picture holds that under this gamma.
constexpr float kGamma = 2.2f;
// What an intensity of 1 comes to in the shader.
constexpr float kFullAberration = 0.024f;
constexpr float kFullDistortion = 0.48f;
constexpr float kFullGrain = 0.45f;

}  // namespace

PostEffects::PostEffects(const PostVolume* volume) {
    if (volume == nullptr) return;
    vignette = volume->vignette.value_or(Vignette{});
    colors = volume->colorAdjustments.value_or(ColorAdjustments{});
    grain = volume->filmGrain.value_or(FilmGrain{});
    aberration = Clamp01(volume->chromaticAberration.value_or(ChromaticAberration{}).intensity);
    distortion = std::clamp(volume->lensDistortion.value_or(LensDistortion{}).intensity, -1.0f, 1.0f);
    gain = (colors.colorFilter * std::exp2(colors.postExposure / kGamma)).WithAlpha(1);
}

unsigned PostEffects::PassFeatures() const {
    // A tween that has run back may leave a trace that nobody could see.
    const auto shows = [](float strength) { return std::abs(strength) > 0.001f; };
    unsigned features = 0;
    if (shows(aberration)) features |= kAberration;
    if (shows(distortion)) features |= kDistortion;
    if (shows(Clamp01(grain.intensity))) features |= kGrain;
    const float brightening = std::max({gain.r, gain.g, gain.b, 1.0f}) - 1;
    if (shows(brightening) || shows(colors.contrast) || shows(colors.saturation) || (features != 0 && gain != kWhite)) {
        features |= kGrading;
    }
    return features;
}

std::string PostEffects::PassDefines() const {
    const unsigned features = PassFeatures();
    std::string defines;
    if ((features & kGrading) != 0) defines += "#define GRADING\n";
    if ((features & kAberration) != 0) defines += "#define ABERRATION\n";
    if ((features & kDistortion) != 0) defines += "#define DISTORTION\n";
    if ((features & kGrain) != 0) defines += "#define GRAIN\n";
    return defines;
}

void PostEffects::SetUniforms(const Shader& shader) const {
    const auto factor = [](float percent) { return 1 + std::clamp(percent, -100.0f, 100.0f) / 100; };
    const float contrast = factor(colors.contrast);
    shader.Set("gain", gain * contrast);
    shader.Set("lift", (1 - contrast) / 2);
    shader.Set("saturation", factor(colors.saturation));
    shader.Set("aberration", aberration * kFullAberration);
    shader.Set("distortion", distortion * kFullDistortion);
    shader.Set("grain", Clamp01(grain.intensity) * kFullGrain);
    shader.Set("grainResponse", Clamp01(grain.response));
    // Not from the game's random source: drawing or not drawing must not change the game.
    shader.Set("grainOffset", Vec2(Time::Frame() * 37 % 499, Time::Frame() * 101 % 503));
}

void PostEffects::AddVignette(DrawList& list) const {
    const float opacity = Clamp01(vignette.intensity) * vignette.color.a;
    if (opacity <= 0) return;
    constexpr int kSpokes = 24;
    constexpr int kRings = 5;
    // The screen's corners lie at √2.
    constexpr float kInnerRadius = 0.55f;
    constexpr float kOuterRadius = 1.45f;
    const auto corner = [&](int spoke, int ring) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke % kSpokes) / kSpokes;
        const float out = static_cast<float>(ring) / kRings;
        return Vertex{.position = Vec2(std::cos(angle), std::sin(angle)) * Lerp(kInnerRadius, kOuterRadius, out),
                      .color = vignette.color.WithAlpha(opacity * glm::smoothstep(0.0f, 1.0f, out))};
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            list.AddQuads({}, std::array{corner(spoke, ring), corner(spoke + 1, ring), corner(spoke + 1, ring + 1),
                                         corner(spoke, ring + 1)});
        }
    }
}

}  // namespace Brackwood
