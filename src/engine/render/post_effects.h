#pragma once

#include <string>

#include "engine/render/post_volume.h"

namespace Brackwood {

class DrawList;
class Shader;

/// A volume's settings for one frame, sorted by how cheaply each can be had.
class PostEffects {
public:
    /// Neutral without a volume.
    explicit PostEffects(const PostVolume* volume);

    /// What to multiply everything by as it is drawn. A filter that only darkens needs nothing more.
    Color Tint() const { return PassFeatures() == 0 ? gain : kWhite; }

    /// A number for the set of effects that need a pass over the finished picture; 0 when none does.
    unsigned PassFeatures() const;
    /// Builds the "post" shader with only those effects.
    std::string PassDefines() const;
    void SetUniforms(const Shader& shader) const;

    /// Adds the vignette in clip space, as a ring that leaves the middle of the picture alone.
    void AddVignette(DrawList& list) const;

private:
    Vignette vignette;
    ColorAdjustments colors;
    FilmGrain grain;
    float aberration = 0;
    float distortion = 0;
    Color gain = kWhite;
};

}  // namespace Brackwood
