#pragma once

#include "engine/platform/screen.h"

namespace Brackwood {

/// What Screen reports for the current frame.
struct ScreenState {
    /// Takes the platform's size, and announces a change.
    void BeginFrame();

    PixelSize size = PlatformSize();
    Event<> resized;
    int qualityLevel = Screen::kHighestQualityLevel;
    int targetFrameRate = 60;

private:
    static PixelSize PlatformSize();
};

}  // namespace Brackwood
