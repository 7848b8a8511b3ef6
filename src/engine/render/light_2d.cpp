#include "engine/render/light_2d.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

/// Point lights multiply what the global light has left, so that must be more than nothing.
constexpr float kDarkestAmbient = 0.05f;
constexpr int kFalloffSize = 128;

Picture PaintFalloff() {
    Picture picture(kFalloffSize, kFalloffSize);
    for (int y = 0; y < kFalloffSize; ++y) {
        for (int x = 0; x < kFalloffSize; ++x) {
            const float distance = glm::length(Vec2(x, y) * (2.0f / (kFalloffSize - 1)) - 1.0f);
            picture.At(x, y) = Pixel::From(kWhite.WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, distance)));
        }
    }
    return picture;
}

struct Falloff {
    Texture texture{PaintFalloff()};
};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

void Light2D::Describe(Type<Light2D>& type) {
    using Self = Light2D;
    type.Base<Renderer>()
        .Field("kind", &Self::kind)
        .Field("color", &Self::color)
        .Field("intensity", &Self::intensity)
        .Field("outerRadius", &Self::outerRadius);
}

Color Light2D::Ambient() {
    std::optional<Vec3> sum;
    for (const Light2D* light : Service<LiveList<Light2D>>().Get()) {
        if (light->kind == Kind::Global) sum = sum.value_or(Vec3(0)) + Rgb(light->color) * light->intensity;
    }
    const Vec3 ambient = glm::max(sum.value_or(Vec3(1)), kDarkestAmbient);
    return {ambient.r, ambient.g, ambient.b, 1};
}

Rect Light2D::LocalBounds() const {
    return kind == Kind::Point ? Rect::Around({0, 0}, Vec2(2 * outerRadius)) : Rect{};
}

Mat4 Light2D::DrawTransform() const {
    return glm::translate(Mat4(1), Owner()->Position());
}

// The picture already holds art × ambient, and should come to hold art × (ambient + light). Multiplying it where it
// lies costs only the pixels within the radius, and needs no light buffer. One pass can at most double it.
void Light2D::Draw(DrawList& list) {
    if (kind != Kind::Point || intensity <= 0) return;
    constexpr float kMostPasses = 4;
    const Vec3 factor = 1.0f + Rgb(color) * intensity / Rgb(Ambient());
    const float passes = std::clamp(std::ceil(std::log2(std::max({factor.r, factor.g, factor.b}))), 1.0f, kMostPasses);
    const Vec3 gain = glm::pow(factor, Vec3(1 / passes)) - 1.0f;

    list.SetTint(kWhite);
    const Paint paint{.texture = &Service<Falloff>().texture, .blend = Blend::Brighten};
    for (int pass = 0; pass < static_cast<int>(passes); ++pass) {
        list.AddQuad(paint, LocalBounds(), {gain.r, gain.g, gain.b, 1});
    }
}

}  // namespace Brackwood
