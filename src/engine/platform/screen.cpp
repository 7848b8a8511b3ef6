/*
 * Answers questions about the screen, partly from ScreenState and partly from the platform. Width
 * and Height report the size that BeginFrame last stored, so they agree with each other until it
 * runs again, while DisplaySize asks the platform on each call.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/service.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen_state.h"

namespace Brackwood {

void ScreenState::BeginFrame() {
    // The new size is stored before the event is raised, so listeners already read it.
    const PixelSize previous = std::exchange(size, PlatformSize());
    if (size != previous) resized.Raise();
}

PixelSize ScreenState::PlatformSize() {
    const PixelSize reported = CurrentPlatform().ScreenSize();
    // A reported 0 by 0 becomes 1 by 1, so that dividing by either side stays possible.
    return {std::max(reported.width, 1), std::max(reported.height, 1)};
}

namespace Screen {

int Width() {
    return Service<ScreenState>().size.width;
}

int Height() {
    return Service<ScreenState>().size.height;
}

Vec2 Size() {
    return {Width(), Height()};
}

Event<>& Resized() {
    return Service<ScreenState>().resized;
}

PixelSize DisplaySize() {
    return CurrentPlatform().DisplaySize();
}

WindowMode Mode() {
    return Device::IsHandheld() ? WindowMode::FullScreen : CurrentPlatform().Mode();
}

void SetMode(WindowMode mode, PixelSize size) {
    if (Device::IsHandheld()) return;
    CurrentPlatform().SetMode(mode, {std::max(size.width, 1), std::max(size.height, 1)});
}

int QualityLevel() {
    return Service<ScreenState>().qualityLevel;
}

void SetQualityLevel(int level) {
    // Out of range levels move to the nearest end: 5 becomes 2, and -1 becomes 0.
    Service<ScreenState>().qualityLevel = std::clamp(level, 0, kHighestQualityLevel);
}

int TargetFrameRate() {
    return Service<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Service<ScreenState>().targetFrameRate = framesPerSecond;
}

}  // namespace Screen
}  // namespace Brackwood
