#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace Brackwood {

/// Shows the world along its object's +z. It moves and turns with its object, and a larger scale of its object shows
/// more of the world across and up, as a larger size would.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first active, enabled camera that draws to the screen, if there is one.
    static Ref<Camera> Main();

    /// The part of the screen that it draws to, in pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// Half the width and height of what it sees at a distance, in world units, its object's scale included.
    Vec2 HalfSizeAt(float distance) const;

    /// x and y in screen pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point under a screen position, `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    /// The ray into the world through a screen position, from the near plane.
    Ray ScreenToRay(Vec2 pixel) const;

    Mat4 WorldToView() const;
    Mat4 WorldToClip() const;

    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 2.33f;
    /// A perspective camera's vertical angle, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// The part of the screen that it draws to, 0..1.
    Rect viewport{{0, 0}, {1, 1}};
    Color backgroundColor = kBlack;
    /// Whether it shows the lights and the post-processing.
    bool showEffects = true;
    /// If set, the camera draws into this and not to the screen.
    Ref<RenderTexture> targetTexture;
};

}  // namespace Brackwood
