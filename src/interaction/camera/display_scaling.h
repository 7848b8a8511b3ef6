#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class Camera;

/// Fits the camera and the vignette to the screen, so that all of the reference area always shows.
class VignetteBehaviour : public Component {
public:
    static void Describe(Type<VignetteBehaviour>& type);

    /// The camera's size on a screen at least as wide as the reference.
    static constexpr float BASE_ORTHOGRAPHIC_SIZE = 2.33f;

    /// 0 without a camera.
    float GetOrthographicScale() const;
    /// Reads the screen again. Runs by itself when the window's size or focus changes.
    void RescaleVignette();
    void UpdateCameraAndVignette();
    /// Asks for a 16:9 window as high as the screen is now.
    void SetWindow();

    Event<float> ChangedOrthographicScale;

    /// The reference screen, in pixels.
    float startWidth = 800;
    float startHeight = 480;
    /// Tells the inventory the screen's scale too.
    bool setScalingFactor = true;
    Ref<Camera> camera;

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
};

/// Keeps a perspective camera's horizontal angle on narrow screens.
class ConstantFOV : public Component {
public:
    static void Describe(Type<ConstantFOV>& type);

    /// The vertical angle, in degrees.
    float CalculateFieldOfView() const;

    float horizontalFOV = 100;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Camera> myCamera;
};

/// Settings only: the vignette follows the window by itself.
class DetectResize : public Component {
public:
    static void Describe(Type<DetectResize>& type);

    Ref<VignetteBehaviour> vignette;
    bool forceResize = false;
};

}  // namespace Brackwood
