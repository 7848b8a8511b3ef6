/*
 * Turns a camera's fields and its owner's position, rotation and scale into matrices and into
 * conversions between screen pixels and the world. The screen's size reaches the view through
 * PixelRect, then Aspect, then HalfSizeAt. Nothing is cached, so a moved object or a resized
 * screen counts from the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"

namespace Brackwood {

void Camera::Describe(Type<Camera>& type) {
    using Self = Camera;
    type.Field("orthographic", &Self::orthographic)
        .Field("orthographicSize", &Self::orthographicSize)
        .Field("fieldOfView", &Self::fieldOfView)
        .Field("nearPlane", &Self::nearPlane)
        .Field("farPlane", &Self::farPlane)
        .Field("viewport", &Self::viewport)
        .Field("backgroundColor", &Self::backgroundColor)
        .Field("showEffects", &Self::showEffects)
        .Field("targetTexture", &Self::targetTexture);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Service<LiveList<Camera>>().Get()) {
        if (!camera->targetTexture) return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

float Camera::Aspect() const {
    // A side under one pixel counts as one, so a screen without a size causes no division by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77; an
    // orthographic view ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // Every conversion and the projection come through here, so what is drawn and what a press hits agree.
    return Vec2(halfHeight * Aspect(), halfHeight) * glm::abs(Vec2(Owner()->WorldScale()));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView(WorldToView() * Vec4(point, 1));
    const Vec2 halfSize = HalfSizeAt(inView.z);
    // A point level with a perspective camera has no half size to divide by, so it lands in the
    // centre.
    const Vec2 fromCentre = halfSize.y == 0 ? Vec2(0) : Vec2(inView) / halfSize;
    const Rect pixels = PixelRect();
    return {pixels.Centre() + fromCentre * pixels.Size() / 2.0f, inView.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    const Rect pixels = PixelRect();
    const Vec2 fromCentre = (pixel - pixels.Centre()) * 2.0f / glm::max(pixels.Size(), 1.0f);
    return Owner()->Position() + Owner()->Rotation() * Vec3(fromCentre * HalfSizeAt(distance), distance);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 direction =
        orthographic ? Owner()->Forward() : glm::normalize(ScreenToWorld(pixel, 1) - Owner()->Position());
    return {ScreenToWorld(pixel, nearPlane), direction};
}

Mat4 Camera::WorldToView() const {
    // The owner's scale is left out, because HalfSizeAt applies it; here it would count twice.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::WorldToClip() const {
    // The frustum's sides are given at the near plane, so the view is measured there.
    const Vec2 half = HalfSizeAt(nearPlane);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return projection * WorldToView();
}

}  // namespace Brackwood
