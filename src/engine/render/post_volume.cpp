#include "engine/render/post_volume.h"

#include "engine/scene/type.h"

namespace Brackwood {

void Vignette::Describe(Type<Vignette>& type) {
    type.Field("intensity", &Vignette::intensity).Field("color", &Vignette::color);
}

void ColorAdjustments::Describe(Type<ColorAdjustments>& type) {
    using Self = ColorAdjustments;
    type.Field("postExposure", &Self::postExposure)
        .Field("contrast", &Self::contrast)
        .Field("saturation", &Self::saturation)
        .Field("colorFilter", &Self::colorFilter);
}

void ChromaticAberration::Describe(Type<ChromaticAberration>& type) {
    type.Field("intensity", &ChromaticAberration::intensity);
}

void LensDistortion::Describe(Type<LensDistortion>& type) {
    type.Field("intensity", &LensDistortion::intensity);
}

void FilmGrain::Describe(Type<FilmGrain>& type) {
    type.Field("intensity", &FilmGrain::intensity).Field("response", &FilmGrain::response);
}

void PostVolume::Describe(Type<PostVolume>& type) {
    using Self = PostVolume;
    type.Field("vignette", &Self::vignette)
        .Field("colorAdjustments", &Self::colorAdjustments)
        .Field("chromaticAberration", &Self::chromaticAberration)
        .Field("lensDistortion", &Self::lensDistortion)
        .Field("filmGrain", &Self::filmGrain);
}

}  // namespace Brackwood
