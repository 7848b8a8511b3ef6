#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace Brackwood {

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

enum class WindowMode { Windowed, FullScreen };

/// The surface that the game is drawn on: its window, or the whole display.
namespace Screen {

/// In pixels, at least 1. The size changes only between frames.
int Width();
int Height();
Vec2 Size();
/// Raised at the start of the first frame with a new size.
Event<>& Resized();

/// The size of the main display.
PixelSize DisplaySize();
WindowMode Mode();
/// Full screen is a borderless window that covers the display, whatever the size. Handhelds ignore the request.
void SetMode(WindowMode mode, PixelSize size);

/// Levels run from 0, the cheapest to draw, to kHighestQualityLevel, where the game starts.
inline constexpr int kQualityLevelCount = 3;
inline constexpr int kHighestQualityLevel = kQualityLevelCount - 1;
int QualityLevel();
void SetQualityLevel(int level);

/// The game sleeps so as to run no more frames than this in a second. It starts at 60; 0 or less is no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
}  // namespace Brackwood
