/*
 * Adapts cameras to the shape of the screen. VignetteBehaviour scales its object and sets the
 * orthographic size on start, on resize and on a focus change, then announces the size and passes
 * a scale to the inventory. ConstantFOV works out a vertical angle for a perspective camera once,
 * at start. DetectResize only describes its settings.
 */
#include "interaction/camera/display_scaling.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"

namespace Brackwood {

namespace {

constexpr int kFrameRate = 60;
constexpr float kInventoryScale = 1.2f;
constexpr float kReferenceAspect = 1.6666666f;
constexpr float kWideFieldOfView = 70;

}  // namespace

void VignetteBehaviour::Describe(Type<VignetteBehaviour>& type) {
    using Self = VignetteBehaviour;
    type.Field("startWidth", &Self::startWidth)
        .Field("startHeight", &Self::startHeight)
        .Field("setScalingFactor", &Self::setScalingFactor)
        .Field("camera", &Self::camera)
        .Bindable("ChangedOrthographicScale", &Self::ChangedOrthographicScale)
        .Operation("RescaleVignette", &Self::RescaleVignette)
        .Operation("UpdateCameraAndVignette", &Self::UpdateCameraAndVignette)
        .Operation("SetWindow", &Self::SetWindow);
}

void VignetteBehaviour::OnStart() {
    // The main camera, if there is one, replaces the camera set on the component.
    if (const auto main = Camera::Main()) camera = main;
    RescaleVignette();
    Screen::SetTargetFrameRate(kFrameRate);
    Screen::Resized().Add(this, &VignetteBehaviour::RescaleVignette);
}

void VignetteBehaviour::OnApplicationFocus(bool /*focused*/) {
    RescaleVignette();
}

float VignetteBehaviour::GetOrthographicScale() const {
    return camera ? camera->orthographicSize : 0;
}

void VignetteBehaviour::RescaleVignette() {
    if (!camera) camera = Camera::Main();
    if (!camera) return;
    UpdateCameraAndVignette();
    if (!setScalingFactor) return;

    // A visualiser among the parents comes before the inventory system's own. The scale read below
    // was just set by UpdateCameraAndVignette, so that call has to come first; a scale of 2 gives
    // the inventory 2.4.
    Ref<InventoryVisualiser> inventory = Owner()->GetComponentInParent<InventoryVisualiser>();
    if (!inventory && InventorySystem::instance) inventory = InventorySystem::instance->visualiser;
    if (inventory) inventory->vignetteScaleFactor = Owner()->LocalScale().x * kInventoryScale;
}

// Needs a camera, which RescaleVignette looks up first, and a reference width and height other
// than 0.
void VignetteBehaviour::UpdateCameraAndVignette() {
    const Vec2 screen = Screen::Size();
    const float widthRatio = screen.x / startWidth;
    const float heightRatio = screen.y / startHeight;
    // The tighter side decides. At the default 800 by 480, a 1600 by 1200 screen has ratios 2 and
    // 2.5: the scale is 2 and the camera size 2.33 * 1.25, about 2.91. At 1920 by 960 the ratios
    // are 2.4 and 2, and the size stays 2.33.
    const float scale = std::min(widthRatio, heightRatio);
    Owner()->SetLocalScale({scale, scale, 1});

    // A screen narrower than the reference shows more above and below, so as to keep the whole width.
    camera->orthographicSize = BASE_ORTHOGRAPHIC_SIZE * (heightRatio / scale);
    ChangedOrthographicScale.Raise(camera->orthographicSize);
}

void VignetteBehaviour::SetWindow() {
    const int height = Screen::Height();
    // The height becomes a float before the division, so no fraction is lost ahead of the
    // rounding. A height of 1080 gives a width of 1920.
    Screen::SetMode(WindowMode::Windowed, {RoundToEven(static_cast<float>(height) * 16 / 9), height});
}

void ConstantFOV::Describe(Type<ConstantFOV>& type) {
    type.Field("horizontalFOV", &ConstantFOV::horizontalFOV);
}

void ConstantFOV::OnCreate() {
    // OnStart uses this reference, so a Camera must sit on the same object.
    myCamera = GetComponent<Camera>();
}

void ConstantFOV::OnStart() {
    myCamera->fieldOfView = CalculateFieldOfView();
}

float ConstantFOV::CalculateFieldOfView() const {
    const float aspect = myCamera->Aspect();
    // From this aspect upwards the angle is fixed and `horizontalFOV` plays no part.
    if (aspect >= kReferenceAspect) return kWideFieldOfView;
    const float halfWidth = myCamera->viewport.Size().x * std::tan(glm::radians(horizontalFOV) / 2);
    // Half the width over the aspect is half the height at distance 1, and its arctangent is half
    // the vertical angle. With a viewport width of 1 and 100 degrees across, an aspect of 1.5
    // gives about 77 degrees and an aspect of 1 gives 100.
    return glm::degrees(2 * std::atan(halfWidth / aspect));
}

void DetectResize::Describe(Type<DetectResize>& type) {
    type.Field("vignette", &DetectResize::vignette).Field("forceResize", &DetectResize::forceResize);
}

}  // namespace Brackwood
